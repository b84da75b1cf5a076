// Drawing on the drawing page: points, lines, boxes, circles, fills, the viewport and the
// world window. Everything is clipped to the viewport; colours keep their low 8 bits.
// Points and colours of the hot primitives are doubles: the game's single-precision values
// arrive exactly, and the map view calls them hundreds of thousands of times a rebuild.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/numeric.h"

namespace platform {

enum class LineKind { Line, Box, FilledBox };

// Sets the point (x, y) in `colour` (else the foreground); cursor and pen move even when clipped.
void plot_pixel(double x, double y, std::optional<double> colour = std::nullopt);
// The colour index at (x, y) of the page last selected for drawing (whatever the drawing
// target), or -1 outside its viewport.
int read_pixel(double x, double y);
// A line, box or filled box between two corners; `style` is a 16-bit pattern, top bit first.
void draw_line(double x1, double y1, double x2, double y2,
               std::optional<double> colour = std::nullopt, LineKind kind = LineKind::Line,
               std::optional<double> style = std::nullopt);
// A circle, or the arc from `start` to `end` radians counter-clockwise; radius in world x units.
void draw_circle(double x, double y, double radius, std::optional<double> colour = std::nullopt,
                 std::optional<double> start = std::nullopt,
                 std::optional<double> end = std::nullopt,
                 std::optional<double> aspect = std::nullopt);
// Paints the 4-connected region around (x, y) of pixels not in `border` with `fill`.
void fill_area(double x, double y, std::optional<double> fill = std::nullopt,
               std::optional<double> border = std::nullopt);
// Paints the viewport (the whole page when none is set) in the background colour.
void clear_view();
// Sets the viewport; `page_coordinates` keeps coordinates counting from the page's corner.
void set_viewport(Real x1, Real y1, Real x2, Real y2, bool page_coordinates,
                  std::optional<Real> fill = std::nullopt,
                  std::optional<Real> border = std::nullopt);
// The whole page as viewport again.
void set_viewport();
// Maps the window (x1, y1)-(x2, y2) onto the viewport, the first corner at its top left.
void set_world_coordinates(Real x1, Real y1, Real x2, Real y2);
// Coordinates are page pixels again.
void set_world_coordinates();
// Foreground and background colours (0 to 255, else error 5 and neither changes).
void set_color(std::optional<Real> foreground, std::optional<Real> background = std::nullopt);

// A line between page pixels on the drawing page, both ends included, clipped to the viewport.
void draw_pixel_line(int x0, int y0, int x1, int y1, int colour, uint16_t style = 0xFFFF);
// Paints the 4-connected region from page pixel (px, py), as fill_area and the macro's P do.
void fill_from_pixel(int px, int py, int fill, int border);

}  // namespace platform
