// The player's pointer: reading the mouse queue, steering from the pointer, and showing or
// hiding the system pointer.
#pragma once

#include <cstdint>

#include "platform/timing.h"

namespace game {

// Takes up to 100 queued mouse records (always 100 steps; with none left the newest record is
// read again) into mouse_x, mouse_y, mouse_left and mouse_right (1 while held in the last
// record, and 1 for a button pressed in one of the records taken though released again by the
// last one: quick_left and quick_right tell those), counts the wheel into wheel_count (never
// below 0), and sets msr_on to the count mod 2 (the other way round while msr_toggled is 1) and
// zoom_level to the count \ 2 + 1. Each read reports only the presses among its own records.
void read_mouse();
// True when the last read reported a button down that its last record already has up again: a
// wait for that button's release has nothing to wait for, as the next read reports it up.
bool release_already_read();
// True when the last read took every record queued by then; false when its 100 steps were up
// with records still unread, which only the next read sees.
bool last_read_reached_queue_end();
// True when the last read stopped short of the queue's end with no button down or pressed in
// its records: it found where the pointer was, not where it is, and nothing to answer. A wait
// reads on before it goes by that pointer, draws by it or waits.
bool last_read_fell_behind();
// The nap of every wait that reads the mouse, up to `seconds`: until input that the last read
// has not taken (at once where that read left records unread), a close, or a changed picture to
// present. Records queued while nothing read the mouse thus never hold a wait a nap apiece.
void nap_for_the_player(double seconds = platform::kPlayerNap);
// Reads until a read has taken every record queued by then: what the player did before now,
// however many pointer motions it queued, is read and done with. The wheel's notches count as in
// any read; the last read's presses stand as it reports them.
void read_mouse_to_queue_end();
// The opening of a wait for the player's answer: reads to the queue's end and waits out a left
// button still down from before, so that nothing the player did before the wait began answers
// it. The presses read are dropped; a right button held on is left for the wait to read.
void take_input_made_before_the_wait();

// The pointer poll of every order and selection loop: reads the mouse, hands a pointer below
// y 432 (or one already in bar mode) to the command bar together with that read, holds on while
// the left button is down so that mouse_left 1 on return means one click, ended; then turns the
// pointer's offset from (320, 160), clamped to 100 each way, into the headings and the step
// (velocity_x, velocity_y) scaled by step_length. Every press is taken by one reader once: the
// bar's choice, or a click or right press for the caller.
void poll_pointer();

// Turns (delta_x, delta_y) into acting_heading and heading_flipped, multiples of 45 counted
// counter-clockwise from straight up; leaves delta_y negated. Does nothing when delta_y is 0.
void compute_heading();

// Show or hide the system pointer when pointer_visible says it is the other way round, with a
// one-tick tone: 200 Hz when shown, 100 Hz when hidden. A repeated request does nothing.
void show_pointer();
void hide_pointer();

}  // namespace game
