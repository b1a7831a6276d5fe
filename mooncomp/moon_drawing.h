// The Moon picture on a QImage: the stored full-Moon pictures, the shading of the unlit part,
// the quarter turns and the pieces of the icon. Needs QtGui only, so a picture can be drawn
// without a window (the command-line tool and the tests do so).
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

#include "rtl/types.h"

namespace almanix {

enum TMoonSize : std::uint8_t { ms64 = 0, ms32 = 1, ms16 = 2 };
enum TMoonStyle : std::uint8_t { msClassic = 0, msColor = 1 };
enum TRotate : std::uint8_t { rot_none = 0, rot_90 = 1, rot_180 = 2, rot_270 = 3 };

// Where the disc of one size lies, in the picture's own pixels (x right, y down), and where
// the Apollo 11 landing site is on the unturned picture. The radius reaches every disc pixel.
struct TMoonGeometry {
    int Height, Width, CentreY, CentreX, Radius, Apollo11X, Apollo11Y;
};

inline constexpr std::array<TMoonGeometry, 3> MoonGeometry = {{
    {64, 64, 28, 31, 28, 41, 29},  // ms64: disc x 5..58, y 2..54
    {32, 32, 14, 15, 14, 20, 15},  // ms32: disc x 2..29, y 1..27
    {16, 16, 7, 7, 7, 9, 7},       // ms16: disc x 1..14, y 1..14
}};

// The same geometry for the pictures drawn at a device pixel ratio of 2, in their own (device)
// pixels: twice the side; the disc fills the 1x disc's box doubled (x 10..117, y 4..109 at
// 128), the shading circle is centred at 2c + 1 with radius 2r (a first quarter leaves the two
// halves of the disc equal, as at 1x, and the terminator lies where the 1x one does), and the
// landing mark is the 2 x 2 block whose top-left pixel is (Apollo11X, Apollo11Y), the 1x mark
// doubled.
inline constexpr std::array<TMoonGeometry, 3> MoonGeometry2x = {{
    {128, 128, 57, 63, 56, 82, 58},  // ms64: disc x 10..117, y 4..109
    {64, 64, 29, 31, 28, 40, 30},    // ms32: disc x 4..59, y 2..55
    {32, 32, 15, 15, 14, 18, 14},    // ms16: disc x 2..29, y 2..29
}};

// Names of the nine picture resources by size: full Moon in 16 greys, mask (disc black,
// the rest white), full Moon with a 256-entry blue-grey palette.
struct TMoonBitmapNames {
    const char* Classic;
    const char* Mask;
    const char* Color;
};

inline constexpr std::array<TMoonBitmapNames, 3> MoonBitmapNames = {{
    {"MOON_LARGE", "MOON_BW_LARGE", "MOON_COLOR_LARGE"},
    {"MOON_SMALL", "MOON_BW_SMALL", "MOON_COLOR_SMALL"},
    {"MOON_TINY", "MOON_BW_TINY", "MOON_COLOR_TINY"},
}};

// The same nine drawn at twice the side, from the same model, for a device pixel ratio of 2.
inline constexpr std::array<TMoonBitmapNames, 3> MoonBitmapNames2x = {{
    {"MOON_LARGE_2X", "MOON_BW_LARGE_2X", "MOON_COLOR_LARGE_2X"},
    {"MOON_SMALL_2X", "MOON_BW_SMALL_2X", "MOON_COLOR_SMALL_2X"},
    {"MOON_TINY_2X", "MOON_BW_TINY_2X", "MOON_COLOR_TINY_2X"},
}};

// The scale of the pictures drawn for a device pixel ratio: 1 up to a ratio of 1, 2 above it
// (a ratio between 1 and 2 shows the 2x picture scaled down, which keeps more detail than
// the 1x one scaled up).
int MoonPictureScale(qreal DevicePixelRatio);

// The instant of the Apollo 11 landing, 20 July 1969 20:17:43 (proleptic Gregorian).
TDateTime Apollo11Landing();

// The named picture resource as a 32-bit RGB image (its palette resolved), ready to draw on.
// Raises Exception "Resource NAME not found" when no such picture is carried.
QImage LoadMoonBitmap(const QString& Name);

// Blackens the unlit part of the full-Moon picture on Canvas for a phase angle in degrees,
// reduced to [0, 360): 180 new moon, 90 first quarter, 0 full, 270 last quarter; at 180 and
// above the Moon wanes. Row by row from CentreY - Radius to CentreY + Radius, the pixels
// between the limb and the terminator turn black: left of it while the Moon waxes, right of
// it while it wanes (northern view). With MarkLanding the pixel (MarkX, MarkY) turns pure red
// first. Pixels outside Canvas are left out. Canvas must be a 32-bit RGB image.
void ShadeMoon(QImage& Canvas, Extended PhaseAngle, bool MarkLanding, int CentreX, int CentreY,
               int Radius, int MarkX, int MarkY);

// Turns the square picture Bitmap: rot_90 a quarter turn anticlockwise (the top edge goes to
// the left), rot_180 a half turn, rot_270 a quarter turn clockwise; rot_none leaves it.
void RotateBitmap(QImage& Bitmap, TRotate Rotation);

// The picture the Moon control shows: the stored picture of Size in Style, shaded for
// PhaseAngle ([0, 360), see ShadeMoon), with the landing-site mark when MarkLanding, turned
// by Rotation. A 32-bit RGB image of the size's width and height.
QImage DrawMoon(TMoonSize Size, TMoonStyle Style, TRotate Rotation, Extended PhaseAngle,
                bool MarkLanding);
// The same picture at Scale 1 (exactly the above) or 2: then from the 2x pictures with
// MoonGeometry2x, twice the side in pixels, with its device pixel ratio set to 2 so that it
// lays out at the 1x size. Raises Exception "Moon picture scale N not drawn" for another
// scale.
QImage DrawMoon(TMoonSize Size, TMoonStyle Style, TRotate Rotation, Extended PhaseAngle,
                bool MarkLanding, int Scale);

// The picture's choice for an instant, the same for the Moon control and almanix-cli: the
// phase angle it is shaded for (MoonPhaseAngle of Instant reduced to [0, 360)), and whether
// the landing-site mark is drawn (asked for, and Instant strictly after Apollo11Landing).
// Raise the errors of MoonPhaseAngle.
Extended MoonPictureAngle(TDateTime Instant);
bool MoonPictureMarksLanding(TDateTime Instant, bool ShowApollo11);

// The picture the Moon control shows for Instant with these settings: DrawMoon with the
// angle and mark chosen above.
QImage DrawMoonAt(TDateTime Instant, TMoonSize Size, TMoonStyle Style, TRotate Rotation,
                  bool ShowApollo11);

// The row of MoonGeometry an icon of Width x Height pixels is built from: ms16 for 16 x 16,
// ms64 for 64 x 64, ms32 for every other size.
TMoonSize IconMoonSize(int Width, int Height);

// The two images of the icon of Width x Height pixels: Colour (32-bit RGB) holds the shaded
// picture and Mask (one bit a pixel, black where the icon is opaque) the mask of the row that
// IconMoonSize chooses, both copied into the top-left corner and turned by Rotation. Outside
// the copied square Colour is black and Mask white (transparent).
void DrawMoonIcon(int Width, int Height, TMoonStyle Style, TRotate Rotation, Extended PhaseAngle,
                  bool MarkLanding, QImage& Colour, QImage& Mask);
// The same two images at Scale 1 (exactly the above) or 2: then Width x Height are the icon's
// layout size, the images are twice as large, drawn from the 2x pictures of the same row, and
// both carry a device pixel ratio of 2. Raises like DrawMoon for another scale.
void DrawMoonIcon(int Width, int Height, TMoonStyle Style, TRotate Rotation, Extended PhaseAngle,
                  bool MarkLanding, int Scale, QImage& Colour, QImage& Mask);

}  // namespace almanix
