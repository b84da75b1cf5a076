// The interception check: enemy units that threaten the acting kind fire at a unit that moved.
#pragma once

namespace game {

// Every unit of another empire whose kind intercepts the acting kind and whose own radius
// reaches the acting unit raises the alarm and rolls against it, in empire, threat-slot and
// number order, until one hits. A hit destroys the acting unit and leaves acting_x and acting_y 0.
void check_interception();

}  // namespace game
