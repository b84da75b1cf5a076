// The panel's field layout and its stock texts.
#include <string>

#include "display/messages.h"
#include "state/game_state.h"

namespace game {

namespace {

// The printer reads these slots back in the same order: 2 is the row, 1 the first column, 0 the
// width. The width is how many cells are blanked before a print, not a limit on the text, which
// may run past it.
void lay_out_field(int field, float row, float column, float width) {
  message_fields(field, 2) = row;
  message_fields(field, 1) = column;
  message_fields(field, 0) = width;
}

// The command-bar cells: five fields of 16 on each of rows 28 to 30, button n in field 12 + n.
void lay_out_bar_row(float first_field, float row) {
  // The counter is the shared fighters_aboard, left at first_field + 5, so a count held there does
  // not survive a print; show_carrier_load builds its text before it prints.
  for (fighters_aboard = first_field; fighters_aboard <= first_field + 4; ++fighters_aboard) {
    field_offset = fighters_aboard - first_field;
    message_fields(fighters_aboard, 2) = row;
    // Field 14 has offset 2 and starts at column 33; the fifth cell starts at 65 and ends on
    // column 80.
    message_fields(fighters_aboard, 1) = field_offset * 16 + 1;
    message_fields(fighters_aboard, 0) = 16;
  }
}

}  // namespace

// Each print runs this before looking up its field, so a change made elsewhere to an entry set
// here lasts only until the next print.
void set_message_tables() {
  // Columns 1 to 26, so blanking this field also clears the first cell of field 2.
  lay_out_field(1, 23, 1, 26);
  lay_out_field(2, 23, 26, 26);
  lay_out_field(3, 23, 52, 28);
  lay_out_field(4, 24, 1, 40);
  lay_out_field(41, 24, 10, 30);
  // Printing field 4 blanks these cells too, so field 4 has to be printed first.
  lay_out_field(5, 24, 40, 20);
  lay_out_field(6, 25, 1, 39);
  lay_out_field(7, 25, 40, 20);
  lay_out_field(8, 26, 1, 40);
  lay_out_field(9, 26, 40, 40);
  lay_out_field(10, 27, 1, 40);
  lay_out_field(11, 27, 40, 40);
  lay_out_bar_row(12, 28);
  lay_out_bar_row(17, 29);
  lay_out_bar_row(22, 30);
  lay_out_field(27, 24, 60, 20);
  lay_out_field(28, 25, 60, 20);

  messages(0) = "";
  messages(1) = std::string(16, '\xdb');  // a solid bar as wide as a command-bar button
  // A stock text is used only when message_text is empty; code 23.5 becomes 23500, which gives
  // field 23 and message 50.
  messages(10) = " No more targets";
  messages(11) = " Targeted ";
  messages(21) = " ENTER # of Empires & # of Armys";
  messages(22) = " ENTER Luck Compensation 1/0";
  messages(23) = " Name, Color ";
  messages(24) = " New location [=space] or [ENTER]";
  messages(25) = " ATTACK? {GO}/{nogo} ";
  messages(26) = "          Awaiting Orders";
  messages(27) = "  {Targeting}/{Speedy}";
  messages(28) = "       S P E E D Y";
  messages(29) = " m i s s e d ";
  messages(30) = " CAPTURED ";
  messages(31) = " DESTROYED ";
  messages(32) = " PO's {new}/";
  messages(33) = " Purchase Ordering ";
  messages(34) = "=>{Select City}/{END}";
  messages(35) = " GRD {on}/{off}";
  messages(36) = " RSV {in}/{out} ";
  messages(37) = "  GRD Activation  ";
  messages(38) = "=>{SELECT}/{End}";
  messages(39) = "   City PO Required ";
  messages(40) = "=>{Select Eqt}|";
  messages(41) = " RESERVED ";
  messages(42) = " Can't NO ARMY ";
  messages(43) = " Defending ";
  messages(44) = " Attacked and Destroyed by ";
  messages(45) = " missed ";
  messages(46) = "Ship Full";
  messages(47) = " Intercepting ";
  messages(48) = "Carrier is FULL";
  messages(49) = "Plane is FULL";
  messages(50) = " AIM fired ";
  messages(51) = " GO for Launch-{\x18}|";  // byte 24 shows as an up arrow
  messages(52) = " No BM targets";
  messages(53) = " REFUELER{1}/ ?";
  messages(54) = " Instructions";
}

}  // namespace game
