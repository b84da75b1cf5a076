// The sections of a computer unit's approach to its target: the far and near steps, one trial
// step, and the rating of the spot reached.
#pragma once

namespace game {

// How an approach loop ended: with an aim off the blocking colour, or with no such step left.
enum class ApproachEnd { Aimed, Held };

// Top speed toward a far target (speed_mode 1): the step is cut to stop short of the target
// and lengthened a pixel per blocked try, never past the kind's top speed.
ApproachEnd far_approach();
// An ordinary step to the contact radius of a near target (speed_mode 0), a pixel shorter per
// blocked try; a blocked try whose step was 0 or less is the last.
ApproachEnd near_approach();
// One trial: velocity := step_length x direction, the aim placed there, its ground colour read.
void try_approach_step();
// The survey (threats and targets at the aim), the score, and the position search when the
// spot is threatened and the unit has not searched yet.
void check_approach_spot();
// The score of the surveyed spot: no gain at top speed, the empire's aggression, and
// plan_score := aggression x spot_gain - threat_count.
void score_approach_spot();

}  // namespace game
