// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/css_colour.h"

#include "text/ascii_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace tintory {
namespace {

constexpr std::array<std::pair<std::string_view, Rgb>, 148> kNames{{
    {"aliceblue", {240, 248, 255}},
    {"antiquewhite", {250, 235, 215}},
    {"aqua", {0, 255, 255}},
    {"aquamarine", {127, 255, 212}},
    {"azure", {240, 255, 255}},
    {"beige", {245, 245, 220}},
    {"bisque", {255, 228, 196}},
    {"black", {0, 0, 0}},
    {"blanchedalmond", {255, 235, 205}},
    {"blue", {0, 0, 255}},
    {"blueviolet", {138, 43, 226}},
    {"brown", {165, 42, 42}},
    {"burlywood", {222, 184, 135}},
    {"cadetblue", {95, 158, 160}},
    {"chartreuse", {127, 255, 0}},
    {"chocolate", {210, 105, 30}},
    {"coral", {255, 127, 80}},
    {"cornflowerblue", {100, 149, 237}},
    {"cornsilk", {255, 248, 220}},
    {"crimson", {220, 20, 60}},
    {"cyan", {0, 255, 255}},
    {"darkblue", {0, 0, 139}},
    {"darkcyan", {0, 139, 139}},
    {"darkgoldenrod", {184, 134, 11}},
    {"darkgray", {169, 169, 169}},
    {"darkgreen", {0, 100, 0}},
    {"darkgrey", {169, 169, 169}},
    {"darkkhaki", {189, 183, 107}},
    {"darkmagenta", {139, 0, 139}},
    {"darkolivegreen", {85, 107, 47}},
    {"darkorange", {255, 140, 0}},
    {"darkorchid", {153, 50, 204}},
    {"darkred", {139, 0, 0}},
    {"darksalmon", {233, 150, 122}},
    {"darkseagreen", {143, 188, 143}},
    {"darkslateblue", {72, 61, 139}},
    {"darkslategray", {47, 79, 79}},
    {"darkslategrey", {47, 79, 79}},
    {"darkturquoise", {0, 206, 209}},
    {"darkviolet", {148, 0, 211}},
    {"deeppink", {255, 20, 147}},
    {"deepskyblue", {0, 191, 255}},
    {"dimgray", {105, 105, 105}},
    {"dimgrey", {105, 105, 105}},
    {"dodgerblue", {30, 144, 255}},
    {"firebrick", {178, 34, 34}},
    {"floralwhite", {255, 250, 240}},
    {"forestgreen", {34, 139, 34}},
    {"fuchsia", {255, 0, 255}},
    {"gainsboro", {220, 220, 220}},
    {"ghostwhite", {248, 248, 255}},
    {"gold", {255, 215, 0}},
    {"goldenrod", {218, 165, 32}},
    {"gray", {128, 128, 128}},
    {"green", {0, 128, 0}},
    {"greenyellow", {173, 255, 47}},
    {"grey", {128, 128, 128}},
    {"honeydew", {240, 255, 240}},
    {"hotpink", {255, 105, 180}},
    {"indianred", {205, 92, 92}},
    {"indigo", {75, 0, 130}},
    {"ivory", {255, 255, 240}},
    {"khaki", {240, 230, 140}},
    {"lavender", {230, 230, 250}},
    {"lavenderblush", {255, 240, 245}},
    {"lawngreen", {124, 252, 0}},
    {"lemonchiffon", {255, 250, 205}},
    {"lightblue", {173, 216, 230}},
    {"lightcoral", {240, 128, 128}},
    {"lightcyan", {224, 255, 255}},
    {"lightgoldenrodyellow", {250, 250, 210}},
    {"lightgray", {211, 211, 211}},
    {"lightgreen", {144, 238, 144}},
    {"lightgrey", {211, 211, 211}},
    {"lightpink", {255, 182, 193}},
    {"lightsalmon", {255, 160, 122}},
    {"lightseagreen", {32, 178, 170}},
    {"lightskyblue", {135, 206, 250}},
    {"lightslategray", {119, 136, 153}},
    {"lightslategrey", {119, 136, 153}},
    {"lightsteelblue", {176, 196, 222}},
    {"lightyellow", {255, 255, 224}},
    {"lime", {0, 255, 0}},
    {"limegreen", {50, 205, 50}},
    {"linen", {250, 240, 230}},
    {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},
    {"mediumaquamarine", {102, 205, 170}},
    {"mediumblue", {0, 0, 205}},
    {"mediumorchid", {186, 85, 211}},
    {"mediumpurple", {147, 112, 219}},
    {"mediumseagreen", {60, 179, 113}},
    {"mediumslateblue", {123, 104, 238}},
    {"mediumspringgreen", {0, 250, 154}},
    {"mediumturquoise", {72, 209, 204}},
    {"mediumvioletred", {199, 21, 133}},
    {"midnightblue", {25, 25, 112}},
    {"mintcream", {245, 255, 250}},
    {"mistyrose", {255, 228, 225}},
    {"moccasin", {255, 228, 181}},
    {"navajowhite", {255, 222, 173}},
    {"navy", {0, 0, 128}},
    {"oldlace", {253, 245, 230}},
    {"olive", {128, 128, 0}},
    {"olivedrab", {107, 142, 35}},
    {"orange", {255, 165, 0}},
    {"orangered", {255, 69, 0}},
    {"orchid", {218, 112, 214}},
    {"palegoldenrod", {238, 232, 170}},
    {"palegreen", {152, 251, 152}},
    {"paleturquoise", {175, 238, 238}},
    {"palevioletred", {219, 112, 147}},
    {"papayawhip", {255, 239, 213}},
    {"peachpuff", {255, 218, 185}},
    {"peru", {205, 133, 63}},
    {"pink", {255, 192, 203}},
    {"plum", {221, 160, 221}},
    {"powderblue", {176, 224, 230}},
    {"purple", {128, 0, 128}},
    {"rebeccapurple", {102, 51, 153}},
    {"red", {255, 0, 0}},
    {"rosybrown", {188, 143, 143}},
    {"royalblue", {65, 105, 225}},
    {"saddlebrown", {139, 69, 19}},
    {"salmon", {250, 128, 114}},
    {"sandybrown", {244, 164, 96}},
    {"seagreen", {46, 139, 87}},
    {"seashell", {255, 245, 238}},
    {"sienna", {160, 82, 45}},
    {"silver", {192, 192, 192}},
    {"skyblue", {135, 206, 235}},
    {"slateblue", {106, 90, 205}},
    {"slategray", {112, 128, 144}},
    {"slategrey", {112, 128, 144}},
    {"snow", {255, 250, 250}},
    {"springgreen", {0, 255, 127}},
    {"steelblue", {70, 130, 180}},
    {"tan", {210, 180, 140}},
    {"teal", {0, 128, 128}},
    {"thistle", {216, 191, 216}},
    {"tomato", {255, 99, 71}},
    {"turquoise", {64, 224, 208}},
    {"violet", {238, 130, 238}},
    {"wheat", {245, 222, 179}},
    {"white", {255, 255, 255}},
    {"whitesmoke", {245, 245, 245}},
    {"yellow", {255, 255, 0}},
    {"yellowgreen", {154, 205, 50}},
}};

// The system colours as Chromium paints them in its light colour scheme, in lower case: those of
// CSS Color 4, its deprecated ones and the two link colours of Chromium's own. Highlight, which
// Chromium paints see-through, is read as transparent is.
constexpr std::array<std::pair<std::string_view, Rgb>, 43> kSystemColours{{
    {"-webkit-activelink", {0xFF, 0x00, 0x00}},
    {"-webkit-link", {0x00, 0x00, 0xEE}},
    {"accentcolor", {0x00, 0x75, 0xFF}},
    {"accentcolortext", {0xFF, 0xFF, 0xFF}},
    {"activeborder", {0x00, 0x00, 0x00}},
    {"activecaption", {0xFF, 0xFF, 0xFF}},
    {"activetext", {0xFF, 0x00, 0x00}},
    {"appworkspace", {0xFF, 0xFF, 0xFF}},
    {"background", {0xFF, 0xFF, 0xFF}},
    {"buttonborder", {0x00, 0x00, 0x00}},
    {"buttonface", {0xEF, 0xEF, 0xEF}},
    {"buttonhighlight", {0xEF, 0xEF, 0xEF}},
    {"buttonshadow", {0xEF, 0xEF, 0xEF}},
    {"buttontext", {0x00, 0x00, 0x00}},
    {"canvas", {0xFF, 0xFF, 0xFF}},
    {"canvastext", {0x00, 0x00, 0x00}},
    {"captiontext", {0x00, 0x00, 0x00}},
    {"field", {0xFF, 0xFF, 0xFF}},
    {"fieldtext", {0x00, 0x00, 0x00}},
    {"graytext", {0x80, 0x80, 0x80}},
    {"highlighttext", {0xFF, 0xFF, 0xFF}},
    {"inactiveborder", {0x00, 0x00, 0x00}},
    {"inactivecaption", {0xFF, 0xFF, 0xFF}},
    {"inactivecaptiontext", {0x80, 0x80, 0x80}},
    {"infobackground", {0xFF, 0xFF, 0xFF}},
    {"infotext", {0x00, 0x00, 0x00}},
    {"linktext", {0x00, 0x00, 0xEE}},
    {"mark", {0xFF, 0xFF, 0x00}},
    {"marktext", {0x00, 0x00, 0x00}},
    {"menu", {0xFF, 0xFF, 0xFF}},
    {"menutext", {0x00, 0x00, 0x00}},
    {"scrollbar", {0xFF, 0xFF, 0xFF}},
    {"selecteditem", {0x19, 0x67, 0xD2}},
    {"selecteditemtext", {0xFF, 0xFF, 0xFF}},
    {"threeddarkshadow", {0x00, 0x00, 0x00}},
    {"threedface", {0xEF, 0xEF, 0xEF}},
    {"threedhighlight", {0x00, 0x00, 0x00}},
    {"threedlightshadow", {0x00, 0x00, 0x00}},
    {"threedshadow", {0x00, 0x00, 0x00}},
    {"visitedtext", {0x55, 0x1A, 0x8B}},
    {"window", {0xFF, 0xFF, 0xFF}},
    {"windowframe", {0x00, 0x00, 0x00}},
    {"windowtext", {0x00, 0x00, 0x00}},
}};

// The same system colours as Chromium paints them in its dark colour scheme, in the same order.
constexpr std::array<std::pair<std::string_view, Rgb>, 43> kDarkSystemColours{{
    {"-webkit-activelink", {0xFF, 0x9E, 0x9E}},
    {"-webkit-link", {0x9E, 0x9E, 0xFF}},
    {"accentcolor", {0x00, 0x75, 0xFF}},
    {"accentcolortext", {0xFF, 0xFF, 0xFF}},
    {"activeborder", {0xFF, 0xFF, 0xFF}},
    {"activecaption", {0x12, 0x12, 0x12}},
    {"activetext", {0xFF, 0x00, 0x00}},
    {"appworkspace", {0x12, 0x12, 0x12}},
    {"background", {0x12, 0x12, 0x12}},
    {"buttonborder", {0xFF, 0xFF, 0xFF}},
    {"buttonface", {0x6B, 0x6B, 0x6B}},
    {"buttonhighlight", {0x6B, 0x6B, 0x6B}},
    {"buttonshadow", {0x6B, 0x6B, 0x6B}},
    {"buttontext", {0xFF, 0xFF, 0xFF}},
    {"canvas", {0x12, 0x12, 0x12}},
    {"canvastext", {0xFF, 0xFF, 0xFF}},
    {"captiontext", {0xFF, 0xFF, 0xFF}},
    {"field", {0x3B, 0x3B, 0x3B}},
    {"fieldtext", {0xFF, 0xFF, 0xFF}},
    {"graytext", {0x80, 0x80, 0x80}},
    {"highlighttext", {0xFF, 0xFF, 0xFF}},
    {"inactiveborder", {0xFF, 0xFF, 0xFF}},
    {"inactivecaption", {0x12, 0x12, 0x12}},
    {"inactivecaptiontext", {0x80, 0x80, 0x80}},
    {"infobackground", {0x12, 0x12, 0x12}},
    {"infotext", {0xFF, 0xFF, 0xFF}},
    {"linktext", {0x9E, 0x9E, 0xFF}},
    {"mark", {0xFF, 0xFF, 0x00}},
    {"marktext", {0x00, 0x00, 0x00}},
    {"menu", {0x12, 0x12, 0x12}},
    {"menutext", {0xFF, 0xFF, 0xFF}},
    {"scrollbar", {0x12, 0x12, 0x12}},
    {"selecteditem", {0x99, 0xC8, 0xFF}},
    {"selecteditemtext", {0x3B, 0x3B, 0x3B}},
    {"threeddarkshadow", {0xFF, 0xFF, 0xFF}},
    {"threedface", {0x6B, 0x6B, 0x6B}},
    {"threedhighlight", {0xFF, 0xFF, 0xFF}},
    {"threedlightshadow", {0xFF, 0xFF, 0xFF}},
    {"threedshadow", {0xFF, 0xFF, 0xFF}},
    {"visitedtext", {0xD0, 0xAD, 0xF0}},
    {"window", {0x12, 0x12, 0x12}},
    {"windowframe", {0xFF, 0xFF, 0xFF}},
    {"windowtext", {0xFF, 0xFF, 0xFF}},
}};

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector Times(const Matrix& m, const Vector& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// Chromium converts display-p3, a98-rgb, prophoto-rgb and rec2020 through Skia's named gamuts:
// linear light to XYZ with a D50 white, then to sRGB by the inverse of Skia's sRGB matrix; Lab
// and xyz-d50 take that last step too. Their rounding differs from CSS Color 4's D65 matrices in
// the last bit of some colours, and what is painted follows Chromium.
constexpr Matrix kSkiaSrgbToXyzD50{{
    {0.436065674, 0.385147095, 0.143066406},
    {0.222488403, 0.716873169, 0.060607910},
    {0.013916016, 0.097076416, 0.714096069},
}};
constexpr Matrix kSkiaP3ToXyzD50{{
    {0.515102, 0.291965, 0.157153},
    {0.241182, 0.692236, 0.0665819},
    {-0.00104941, 0.0418818, 0.784378},
}};
constexpr Matrix kSkiaA98ToXyzD50{{
    {0.60974, 0.20528, 0.14919},
    {0.31111, 0.62567, 0.06322},
    {0.01947, 0.06087, 0.74457},
}};
constexpr Matrix kSkiaProPhotoToXyzD50{{
    {0.7976749, 0.1351917, 0.0313534},
    {0.2880402, 0.7118741, 0.0000857},
    {0.0, 0.0, 0.8252100},
}};
constexpr Matrix kSkiaRec2020ToXyzD50{{
    {0.673459, 0.165661, 0.125100},
    {0.279033, 0.675338, 0.0456288},
    {-0.00193139, 0.0299794, 0.797162},
}};
constexpr Matrix kOklabToLms{{
    {1.0, 0.3963377773761749, 0.2158037573099136},
    {1.0, -0.1055613458156586, -0.0638541728258133},
    {1.0, -0.0894841775298119, -1.2914855480194092},
}};
constexpr Matrix kLmsToXyzD65{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};
// The D50 white of Lab, as the sample code has it.
constexpr Vector kD50White{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// The sRGB transfer function, extended to negative values by symmetry (CSS Color 4, 10.2).
double SrgbEncode(double linear) {
    const double a = std::abs(linear);
    const double e = a > 0.0031308 ? 1.055 * std::pow(a, 1.0 / 2.4) - 0.055 : 12.92 * a;
    return std::copysign(e, linear);
}

double SrgbDecode(double encoded) {
    const double a = std::abs(encoded);
    const double l = a <= 0.04045 ? a / 12.92 : std::pow((a + 0.055) / 1.055, 2.4);
    return std::copysign(l, encoded);
}

// Chromium takes the transfer functions of a98-rgb and prophoto-rgb from Skia's named ones: a pure
// gamma of 2.2, and of 1.8 without the linear part near black, where CSS Color 4 has 563/256
// and a knee at 16/512. What is painted follows Chromium.
double A98Decode(double encoded) {
    return std::copysign(std::pow(std::abs(encoded), 2.2), encoded);
}

double ProPhotoDecode(double encoded) {
    return std::copysign(std::pow(std::abs(encoded), 1.8), encoded);
}

double Rec2020Decode(double encoded) {
    constexpr double alpha = 1.09929682680944;
    constexpr double beta = 0.018053968510807;
    const double a = std::abs(encoded);
    if (a < beta * 4.5) {
        return encoded / 4.5;
    }
    return std::copysign(std::pow((a + alpha - 1.0) / alpha, 1.0 / 0.45), encoded);
}

Vector Decoded(Vector v, double (*decode)(double)) {
    return {decode(v[0]), decode(v[1]), decode(v[2])};
}

Matrix Inverse(const Matrix& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix r{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const int i1 = (j + 1) % 3;
            const int i2 = (j + 2) % 3;
            const int j1 = (i + 1) % 3;
            const int j2 = (i + 2) % 3;
            r[i][j] = (m[i1][j1] * m[i2][j2] - m[i1][j2] * m[i2][j1]) / det;
        }
    }
    return r;
}

// Gamma-encoded sRGB of a colour in XYZ with a D50 white, by Skia's sRGB matrix.
Vector SrgbFromSkiaXyzD50(const Vector& xyz) {
    static const Matrix toSrgb = Inverse(kSkiaSrgbToXyzD50);
    const Vector linear = Times(toSrgb, xyz);
    return {SrgbEncode(linear[0]), SrgbEncode(linear[1]), SrgbEncode(linear[2])};
}

// Chromium converts OKLab in single precision: to LMS, cubed, to XYZ D65 by the matrices of its
// colour conversions, then to linear sRGB by Skia's sRGB gamut, adapted from D50 to D65 by the
// Bradford method as Skia adapts it. Every step rounds to a float, as there.
using Matrix3f = std::array<std::array<float, 3>, 3>;
using Vector3f = std::array<float, 3>;

Vector3f Times3f(const Matrix3f& m, const Vector3f& v) {
    Vector3f out{};
    for (int r = 0; r < 3; ++r) {
        out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    }
    return out;
}

Matrix3f Concat3f(const Matrix3f& a, const Matrix3f& b) {
    Matrix3f m{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m[r][c] = a[r][0] * b[0][c] + a[r][1] * b[1][c] + a[r][2] * b[2][c];
        }
    }
    return m;
}

Matrix3f D65ToD50_3f();
Matrix3f Inverse3f(const Matrix3f& m);

Matrix3f XyzD65ToLinearSrgb3f() {
    // Skia's sRGB gamut, inverted in double precision and kept in floats.
    Matrix3f toSrgb{};
    const Matrix inverse = Inverse(kSkiaSrgbToXyzD50);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            toSrgb[r][c] = static_cast<float>(inverse[r][c]);
        }
    }
    return Concat3f(toSrgb, D65ToD50_3f());
}

// Skia's Bradford adaptation of the D65 white to D50, in floats.
Matrix3f D65ToD50_3f() {
    constexpr float wx = 0.3127F;
    constexpr float wy = 0.3290F;
    const Vector3f white{wx / wy, 1.0F, (1.0F - wx - wy) / wy};
    const Vector3f whiteD50{0.96422F, 1.0F, 0.82521F};
    const Matrix3f xyzToLms{
        {{0.8951F, 0.2664F, -0.1614F}, {-0.7502F, 1.7135F, 0.0367F}, {0.0389F, -0.0685F, 1.0296F}}};
    const Matrix3f lmsToXyz{{{0.9869929F, -0.1470543F, 0.1599627F},
                             {0.4323053F, 0.5183603F, 0.0492912F},
                             {-0.0085287F, 0.0400428F, 0.9684867F}}};
    const Vector3f source = Times3f(xyzToLms, white);
    const Vector3f target = Times3f(xyzToLms, whiteD50);
    Matrix3f adapt{{{target[0] / source[0], 0.0F, 0.0F},
                    {0.0F, target[1] / source[1], 0.0F},
                    {0.0F, 0.0F, target[2] / source[2]}}};
    adapt = Concat3f(adapt, xyzToLms);
    return Concat3f(lmsToXyz, adapt);
}

Matrix3f XyzD50ToLinearSrgb3f() {
    Matrix3f toSrgb{};
    const Matrix inverse = Inverse(kSkiaSrgbToXyzD50);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            toSrgb[r][c] = static_cast<float>(inverse[r][c]);
        }
    }
    return toSrgb;
}

// The sRGB transfer function in single precision, extended to negative values by symmetry.
Vector Encoded3f(const Vector3f& linear) {
    Vector out;
    for (int i = 0; i < 3; ++i) {
        const float x = linear[i];
        const float sign = x < 0.0F ? -1.0F : 1.0F;
        const float ax = x * sign;
        const float e = ax < 0.0031308F ? 12.92F * ax : 1.055F * std::pow(ax, 1.0F / 2.4F) - 0.055F;
        out[i] = sign * e;
    }
    return out;
}

// The sRGB transfer function inverted as Chromium inverts it to paint a colour given in XYZ: the
// constants of the inverse curve raised with an exact single-precision power, the curve then
// evaluated with one. Its offset is not quite -0.055, so an encoded value comes out a few
// hundred-millionths low, and a channel of exactly half a step rounds down.
Vector EncodedByInvertedCurve3f(const Vector3f& linear) {
    constexpr float g = 2.4F;
    constexpr float a = static_cast<float>(1 / 1.055);
    constexpr float b = static_cast<float>(0.055 / 1.055);
    constexpr float c = static_cast<float>(1 / 12.92);
    constexpr float d = 0.04045F;
    static const float invA = std::pow(a, -g);
    static const float invG = 1.0F / g;
    static const float invD = c * d;
    static const float invC = 1.0F / c;
    static const float invE = 1.0F - std::pow(invA * std::pow(a + b, g), invG);
    Vector out;
    for (int i = 0; i < 3; ++i) {
        const float x = linear[i];
        const float sign = x < 0.0F ? -1.0F : 1.0F;
        const float ax = x * sign;
        out[i] = sign * (ax < invD ? invC * ax : std::pow(invA * ax, invG) + invE);
    }
    return out;
}

// Skia's fast log2 and exp2 in single precision, which its transfer functions raise powers with.
float SkiaLog2(float x) {
    const auto bits = std::bit_cast<std::int32_t>(x);
    const float e = static_cast<float>(bits) * (1.0F / static_cast<float>(1 << 23));
    const float m = std::bit_cast<float>((bits & 0x007fffff) | 0x3f000000);
    return e - 124.225514990F - 1.498030302F * m - 1.725879990F / (0.3520887068F + m);
}

float SkiaExp2(float x) {
    if (x > 128.0F) {
        return std::numeric_limits<float>::infinity();
    }
    if (x < -127.0F) {
        return 0.0F;
    }
    const float fract = x - std::floor(x);
    const float fbits = static_cast<float>(1 << 23) * (x + 121.274057500F - 1.490129070F * fract +
                                                       27.728023300F / (4.84252568F - fract));
    return std::bit_cast<float>(static_cast<std::int32_t>(fbits));
}

float SkiaPow(float x, float y) {
    return x == 0.0F || x == 1.0F ? x : SkiaExp2(SkiaLog2(x) * y);
}

// The inverse of Skia's sRGB transfer function as Skia inverts it, evaluated as Skia does: how
// Chromium encodes linear sRGB.
Vector EncodedBySkia(const Vector& linear) {
    constexpr float g = 2.4F;
    constexpr float a = static_cast<float>(1 / 1.055);
    constexpr float b = static_cast<float>(0.055 / 1.055);
    constexpr float c = static_cast<float>(1 / 12.92);
    constexpr float d = 0.04045F;
    static const float invA = SkiaPow(a, -g);
    static const float invG = 1.0F / g;
    static const float invD = c * d;
    static const float invC = 1.0F / c;
    static const float invE = [] {
        const float s = SkiaPow(a * 1.0F + b, g);
        return 1.0F - SkiaPow(SkiaPow(a, -g) * s, 1.0F / g);
    }();
    Vector out;
    for (int i = 0; i < 3; ++i) {
        float x = static_cast<float>(linear[i]);
        const float sign = x < 0.0F ? -1.0F : 1.0F;
        x *= sign;
        out[i] = sign * (x < invD ? invC * x : SkiaPow(invA * x, invG) + invE);
    }
    return out;
}

// Skia's sRGB transfer function evaluated as Skia does, in single precision with its fast power:
// how Chromium takes a colour to linear light before it converts it to XYZ.
Vector3f DecodedBySkia(const Vector& encoded) {
    constexpr float a = static_cast<float>(1 / 1.055);
    constexpr float b = static_cast<float>(0.055 / 1.055);
    constexpr float c = static_cast<float>(1 / 12.92);
    constexpr float d = 0.04045F;
    Vector3f out{};
    for (int i = 0; i < 3; ++i) {
        float x = static_cast<float>(encoded[i]);
        const float sign = x < 0.0F ? -1.0F : 1.0F;
        x *= sign;
        out[i] = sign * (x < d ? c * x : SkiaPow(a * x + b, 2.4F));
    }
    return out;
}

Vector3f Floats(const Vector& v) {
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// The sRGB transfer function as Chromium evaluates it to take a colour to XYZ: in single
// precision with an exact power, not Skia's fast one.
Vector3f Decoded3f(const Vector& encoded) {
    constexpr float a = static_cast<float>(1 / 1.055);
    constexpr float b = static_cast<float>(0.055 / 1.055);
    constexpr float c = static_cast<float>(1 / 12.92);
    constexpr float d = 0.04045F;
    Vector3f out{};
    for (int i = 0; i < 3; ++i) {
        const float x = static_cast<float>(encoded[i]);
        const float sign = x < 0.0F ? -1.0F : 1.0F;
        const float ax = x * sign;
        out[i] = sign * (ax < d ? c * ax : std::pow(a * ax + b, 2.4F));
    }
    return out;
}

Vector SrgbFromXyzD65_3f(const Vector& xyz) {
    static const Matrix3f toSrgb = XyzD65ToLinearSrgb3f();
    return EncodedByInvertedCurve3f(Times3f(toSrgb, Floats(xyz)));
}

// A colour given in XYZ D50 as Chromium paints it.
Vector SrgbFromXyzD50ToPaint(const Vector& xyz) {
    static const Matrix3f toSrgb = XyzD50ToLinearSrgb3f();
    return EncodedByInvertedCurve3f(Times3f(toSrgb, Floats(xyz)));
}

Vector SrgbFromXyzD50_3f(const Vector3f& xyz) {
    static const Matrix3f toSrgb = XyzD50ToLinearSrgb3f();
    return Encoded3f(Times3f(toSrgb, xyz));
}

// Lab to XYZ D50 as Chromium converts it, in single precision.
Vector SrgbFromLab3f(double lightness, double a, double b) {
    const float y = (static_cast<float>(lightness) + 16.0F) / 116.0F;
    const float x = y + static_cast<float>(a) / 500.0F;
    const float z = y - static_cast<float>(b) / 200.0F;
    const auto inverse = [](float t) {
        constexpr float delta = 24.0F / 116.0F;
        if (t <= delta) {
            return (108.0F / 841.0F) * (t - (16.0F / 116.0F));
        }
        return t * t * t;
    };
    return SrgbFromXyzD50_3f({inverse(x) * 0.9642F, inverse(y), inverse(z) * 0.8251F});
}

Vector SrgbFromOklab3f(double l, double a, double b) {
    static const Matrix3f toSrgb = XyzD65ToLinearSrgb3f();
    constexpr Matrix3f toLms{
        {{0.99999999845051981432F, 0.39633779217376785678F, 0.21580375806075880339F},
         {1.0000000088817607767F, -0.1055613423236563494F, -0.063854174771705903402F},
         {1.0000000546724109177F, -0.089484182094965759684F, -1.2914855378640917399F}}};
    constexpr Matrix3f lmsToXyz{
        {{1.2268798758459243F, -0.5578149944602171F, 0.2813910456659647F},
         {-0.0405757452148008F, 1.1122868032803170F, -0.0717110580655164F},
         {-0.0763729366746601F, -0.4214933324022432F, 1.5869240198367816F}}};
    Vector3f lms =
        Times3f(toLms, {static_cast<float>(l), static_cast<float>(a), static_cast<float>(b)});
    for (float& c : lms) {
        c = c * c * c;
    }
    return Encoded3f(Times3f(toSrgb, Times3f(lmsToXyz, lms)));
}

// CSS Color 4, 7.1 converting HSL colours; hue in degrees, saturation and lightness 0 to 1.
Vector SrgbFromHsl(double hue, double saturation, double lightness) {
    // In single precision, as Chromium converts it.
    const float h = static_cast<float>(hue);
    const float s = static_cast<float>(saturation);
    const float l = static_cast<float>(lightness);
    const auto f = [&](float n) {
        const float k = static_cast<float>(std::fmod(n + h / 30.0F, 12.0));
        const float a = s * std::min(l, 1.0F - l);
        return double(l - a * std::max(-1.0F, std::min({k - 3.0F, 9.0F - k, 1.0F})));
    };
    return {f(0.0F), f(8.0F), f(4.0F)};
}

// CSS Color 4, 8.1 converting HWB colours, in the order of Chromium's steps, whose rounding
// decides a channel that comes to half a step (hwb(120 30% 50%) has a green of 128).
Vector SrgbFromHwb(double hue, double white, double black) {
    if (white + black >= 1.0) {
        const float w = static_cast<float>(white);
        const float grey = w / (w + static_cast<float>(black));
        return {grey, grey, grey};
    }
    Vector rgb = SrgbFromHsl(hue, 1.0, 0.5);
    for (double& c : rgb) {
        c = c + white - (white + black) * c;
    }
    return rgb;
}

double NormalHue(double degrees) {
    double h = std::fmod(degrees, 360.0);
    if (h < 0.0) {
        h += 360.0;
    }
    return std::isfinite(h) ? h : 0.0;
}

// Clipped to the sRGB cube and rounded half up to 8 bits, as Chromium draws it.
std::uint8_t Channel8(double encoded) {
    if (!(encoded > 0.0)) { // also NaN
        return 0;
    }
    if (encoded >= 1.0) {
        return 255;
    }
    // In single precision, as Skia turns a float colour into 8 bits.
    return static_cast<std::uint8_t>(static_cast<float>(encoded) * 255.0F + 0.5F);
}

Rgb RgbOf(const Vector& srgb) {
    return {Channel8(srgb[0]), Channel8(srgb[1]), Channel8(srgb[2])};
}

// Chromium keeps alpha in 8 bits when it paints, rounded from its single-precision value: an
// alpha that rounds to 255 is opaque.
std::uint8_t PaintedAlpha(double alpha) {
    if (!(alpha > 0.0)) {
        return 0;
    }
    if (alpha >= 1.0) {
        return 255;
    }
    return static_cast<std::uint8_t>(static_cast<float>(alpha) * 255.0F + 0.5F);
}

// One argument of a colour function, after CSS Syntax's component values.
struct Arg {
    enum Kind : std::uint8_t { Number, Percentage, Angle, None, Comma, Slash, Ident } kind;
    double value = 0;      // Angle: degrees
    std::string name;      // Ident: lower case
    bool computed = false; // the result of a math function, not a value as written
};

std::optional<double> DegreesOf(const CssToken& token) {
    constexpr std::pair<std::string_view, double> kUnits[] = {
        {"deg", 1.0}, {"grad", 0.9}, {"rad", 180.0 / std::numbers::pi}, {"turn", 360.0}};
    for (const auto& [unit, factor] : kUnits) {
        if (CssNameIs(token.unit, unit)) {
            return token.number * factor;
        }
    }
    return std::nullopt;
}

using ascii::Lowered;

// Math functions nested deeper than this are no colour: a page cannot make the reader recurse
// without end.
constexpr int kDeepestMath = 100;

bool IsMathFunction(std::string_view name) {
    return CssNameIs(name, "calc") || CssNameIs(name, "min") || CssNameIs(name, "max") ||
           CssNameIs(name, "clamp");
}

// calc(), min(), max() and clamp() of numbers, percentages and angles (CSS Values 4, 10: math
// functions). Percentages stay a type of their own, as in a colour function, where they never
// resolve against a number; an angle is held in degrees.
// The channel keywords of a relative colour ("r", "h", "alpha", ...) with the origin colour's
// values; empty elsewhere.
using ChannelKeywords = std::span<const std::pair<std::string_view, double>>;

class MathParser {
public:
    MathParser(std::span<const CssToken> tokens, std::size_t& at, ChannelKeywords keywords = {})
        : t_(tokens), i_(at), keywords_(keywords) {}

    // The math function whose function token is at the cursor; the cursor then stands after its
    // closing parenthesis. A top-level NaN is 0 (CSS Values 4, 10.9); an infinite value is left
    // for the component to clamp, or for a hue to take as 0, as Chromium does.
    std::optional<Arg> TopLevel() {
        std::optional<Arg> value = Function(0);
        if (value && std::isnan(value->value)) {
            value->value = 0.0;
        }
        return value;
    }

private:
    bool AtEnd() const { return i_ >= t_.size(); }
    bool AtWhitespace() const { return !AtEnd() && t_[i_].kind == CssTokenKind::Whitespace; }
    bool AtDelim(char c) const {
        return !AtEnd() && t_[i_].kind == CssTokenKind::Delim && t_[i_].value.size() == 1 &&
               t_[i_].value[0] == c;
    }
    void SkipWhitespace() {
        while (AtWhitespace()) {
            ++i_;
        }
    }

    // CSS Values 4, 10.1: calc(<calc-sum>), min(<calc-sum>#), max(<calc-sum>#) and
    // clamp(<calc-sum>#{3}), all of one type; the end of the tokens closes the function.
    std::optional<Arg> Function(int depth) {
        if (depth > kDeepestMath) {
            return std::nullopt;
        }
        const std::string name = Lowered(t_[i_].value);
        ++i_;
        std::vector<Arg> args;
        // clamp()'s first and last bound may be "none": no bound on that side.
        std::vector<bool> unbounded;
        for (;;) {
            SkipWhitespace();
            const bool bound = name == "clamp" && (args.size() == 0 || args.size() == 2);
            if (bound && !AtEnd() && t_[i_].kind == CssTokenKind::Ident &&
                CssNameIs(t_[i_].value, "none")) {
                ++i_;
                args.push_back(Arg{Arg::None, 0, {}});
            } else {
                const std::optional<Arg> arg = Sum(depth);
                if (!arg) {
                    return std::nullopt;
                }
                args.push_back(*arg);
            }
            SkipWhitespace();
            SkipWhitespace();
            if (AtEnd()) {
                break;
            }
            if (t_[i_].kind == CssTokenKind::CloseParen) {
                ++i_;
                break;
            }
            if (t_[i_].kind != CssTokenKind::Comma) {
                return std::nullopt;
            }
            ++i_;
        }
        // All of one type; a "none" bound has none.
        const auto typed = std::find_if(args.begin(), args.end(),
                                        [](const Arg& a) { return a.kind != Arg::None; });
        if (typed == args.end() || std::any_of(args.begin(), args.end(), [&](const Arg& a) {
                return a.kind != Arg::None && a.kind != typed->kind;
            })) {
            return std::nullopt;
        }
        Arg result = *typed;
        // A NaN argument makes min(), max() and clamp() NaN.
        const bool nan =
            std::any_of(args.begin(), args.end(), [](const Arg& a) { return std::isnan(a.value); });
        if (name == "calc") {
            return args.size() == 1 && args[0].kind != Arg::None ? std::optional<Arg>(result)
                                                                 : std::nullopt;
        }
        if (name == "clamp") {
            if (args.size() != 3 || args[1].kind == Arg::None) {
                return std::nullopt;
            }
            double value = args[1].value;
            if (args[2].kind != Arg::None) {
                value = std::min(value, args[2].value);
            }
            if (args[0].kind != Arg::None) {
                value = std::max(args[0].value, value);
            }
            result.value = nan ? std::numeric_limits<double>::quiet_NaN() : value;
            return result;
        }
        if (std::any_of(args.begin(), args.end(),
                        [](const Arg& a) { return a.kind == Arg::None; })) {
            return std::nullopt;
        }
        for (const Arg& arg : args) {
            result.value = name == "min" ? std::min(result.value, arg.value)
                                         : std::max(result.value, arg.value);
        }
        if (nan) {
            result.value = std::numeric_limits<double>::quiet_NaN();
        }
        return result;
    }

    // <calc-sum>: "+" and "-" need whitespace on both sides.
    std::optional<Arg> Sum(int depth) {
        std::optional<Arg> left = Product(depth);
        while (left && AtWhitespace()) {
            const std::size_t before = i_;
            SkipWhitespace();
            if (!AtDelim('+') && !AtDelim('-')) {
                i_ = before;
                break;
            }
            const double sign = AtDelim('-') ? -1.0 : 1.0;
            ++i_;
            if (!AtWhitespace()) {
                return std::nullopt;
            }
            SkipWhitespace();
            const std::optional<Arg> right = Product(depth);
            if (!right || right->kind != left->kind) {
                return std::nullopt;
            }
            left->value += sign * right->value;
        }
        return left;
    }

    // <calc-product>: a product takes at most one value that is not a number, and divides by
    // numbers only.
    std::optional<Arg> Product(int depth) {
        std::optional<Arg> left = Value(depth);
        while (left) {
            const std::size_t before = i_;
            SkipWhitespace();
            if (!AtDelim('*') && !AtDelim('/')) {
                i_ = before;
                break;
            }
            const bool divide = AtDelim('/');
            ++i_;
            SkipWhitespace();
            const std::optional<Arg> right = Value(depth);
            if (!right) {
                return std::nullopt;
            }
            if (divide) {
                if (right->kind != Arg::Number) {
                    return std::nullopt;
                }
                left->value /= right->value;
            } else if (left->kind == Arg::Number) {
                left->value *= right->value;
                left->kind = right->kind;
            } else if (right->kind == Arg::Number) {
                left->value *= right->value;
            } else {
                return std::nullopt;
            }
        }
        return left;
    }

    // <calc-value>: a number, percentage or angle, a constant, a bracketed sum or a nested math
    // function.
    std::optional<Arg> Value(int depth) {
        if (AtEnd()) {
            return std::nullopt;
        }
        const CssToken& token = t_[i_];
        switch (token.kind) {
        case CssTokenKind::Number:
            ++i_;
            return Arg{Arg::Number, token.number, {}};
        case CssTokenKind::Percentage:
            ++i_;
            return Arg{Arg::Percentage, token.number, {}};
        case CssTokenKind::Dimension:
            if (const std::optional<double> degrees = DegreesOf(token)) {
                ++i_;
                return Arg{Arg::Angle, *degrees, {}};
            }
            return std::nullopt;
        case CssTokenKind::Ident: {
            for (const auto& [name, value] : keywords_) {
                if (CssNameIs(token.value, name)) {
                    ++i_;
                    return Arg{Arg::Number, value, {}};
                }
            }
            constexpr double kInfinity = std::numeric_limits<double>::infinity();
            constexpr std::pair<std::string_view, double> kConstants[] = {
                {"e", std::numbers::e},
                {"pi", std::numbers::pi},
                {"infinity", kInfinity},
                {"-infinity", -kInfinity},
                {"nan", std::numeric_limits<double>::quiet_NaN()}};
            for (const auto& [name, value] : kConstants) {
                if (CssNameIs(token.value, name)) {
                    ++i_;
                    return Arg{Arg::Number, value, {}};
                }
            }
            return std::nullopt;
        }
        case CssTokenKind::OpenParen: {
            if (depth >= kDeepestMath) {
                return std::nullopt;
            }
            ++i_;
            SkipWhitespace();
            const std::optional<Arg> inside = Sum(depth + 1);
            SkipWhitespace();
            if (!inside || (!AtEnd() && t_[i_].kind != CssTokenKind::CloseParen)) {
                return std::nullopt;
            }
            ++i_;
            return inside;
        }
        case CssTokenKind::Function:
            if (IsMathFunction(token.value)) {
                return Function(depth + 1);
            }
            return std::nullopt;
        default:
            return std::nullopt;
        }
    }

    std::span<const CssToken> t_;
    std::size_t& i_;
    ChannelKeywords keywords_;
};

// The arguments between a function token and its closing parenthesis (or the end of the tokens,
// which closes it). Nothing when an argument is no single number, percentage, angle, math
// function, ident, comma or slash, or when tokens follow the closing parenthesis.
std::optional<std::vector<Arg>> ArgumentsOf(std::span<const CssToken> tokens,
                                            ChannelKeywords keywords = {}) {
    std::vector<Arg> args;
    std::size_t i = 0;
    while (i < tokens.size()) {
        const CssToken& token = tokens[i];
        switch (token.kind) {
        case CssTokenKind::Whitespace:
            break;
        case CssTokenKind::Number:
            args.push_back({Arg::Number, token.number, {}});
            break;
        case CssTokenKind::Percentage:
            args.push_back({Arg::Percentage, token.number, {}});
            break;
        case CssTokenKind::Dimension: {
            const std::optional<double> degrees = DegreesOf(token);
            if (!degrees) {
                return std::nullopt;
            }
            args.push_back({Arg::Angle, *degrees, {}});
            break;
        }
        case CssTokenKind::Function: {
            if (!IsMathFunction(token.value)) {
                return std::nullopt;
            }
            std::optional<Arg> value = MathParser(tokens, i, keywords).TopLevel();
            if (!value) {
                return std::nullopt;
            }
            value->computed = true;
            args.push_back(*value);
            continue; // the parser has moved past the function
        }
        case CssTokenKind::Ident:
            if (const auto keyword =
                    std::find_if(keywords.begin(), keywords.end(),
                                 [&](const auto& k) { return CssNameIs(token.value, k.first); });
                keyword != keywords.end()) {
                args.push_back({Arg::Number, keyword->second, {}});
            } else if (CssNameIs(token.value, "none")) {
                args.push_back({Arg::None, 0, {}});
            } else {
                args.push_back({Arg::Ident, 0, Lowered(token.value)});
            }
            break;
        case CssTokenKind::Comma:
            args.push_back({Arg::Comma, 0, {}});
            break;
        case CssTokenKind::Delim:
            if (token.value != "/") {
                return std::nullopt;
            }
            args.push_back({Arg::Slash, 0, {}});
            break;
        case CssTokenKind::CloseParen:
            for (++i; i < tokens.size(); ++i) {
                if (tokens[i].kind != CssTokenKind::Whitespace) {
                    return std::nullopt;
                }
            }
            return args;
        default:
            return std::nullopt;
        }
        ++i;
    }
    return args;
}

// The three components and the alpha of a colour function, by the shape of its arguments.
struct Components {
    std::array<Arg, 3> c;
    Arg alpha{Arg::Number, 1.0, {}};
    bool legacy = false;
};

// "a b c [/ alpha]", or where the function has one, the legacy "a, b, c[, alpha]".
std::optional<Components> ComponentsOf(const std::vector<Arg>& args, bool legacyAllowed) {
    const bool commas =
        std::any_of(args.begin(), args.end(), [](const Arg& a) { return a.kind == Arg::Comma; });
    Components out;
    const auto isValue = [](const Arg& a) {
        return a.kind == Arg::Number || a.kind == Arg::Percentage || a.kind == Arg::Angle ||
               a.kind == Arg::None;
    };
    if (commas) {
        if (!legacyAllowed || (args.size() != 5 && args.size() != 7)) {
            return std::nullopt;
        }
        for (std::size_t i = 0; i < args.size(); ++i) {
            const bool comma = i % 2 == 1;
            if (comma != (args[i].kind == Arg::Comma) ||
                (!comma && (!isValue(args[i]) || args[i].kind == Arg::None))) {
                return std::nullopt;
            }
        }
        out.c = {args[0], args[2], args[4]};
        if (args.size() == 7) {
            out.alpha = args[6];
        }
        out.legacy = true;
        return out;
    }
    if (args.size() != 3 && args.size() != 5) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (i == 3 ? args[i].kind != Arg::Slash : !isValue(args[i])) {
            return std::nullopt;
        }
    }
    out.c = {args[0], args[1], args[2]};
    if (args.size() == 5) {
        out.alpha = args[4];
    }
    return out;
}

// <alpha-value> | none, clamped to [0, 1]; none is zero.
std::optional<double> AlphaOf(const Arg& a) {
    switch (a.kind) {
    case Arg::Number:
        return std::clamp(a.value, 0.0, 1.0);
    case Arg::Percentage:
        return std::clamp(a.value / 100.0, 0.0, 1.0);
    case Arg::None:
        return 0.0;
    default:
        return std::nullopt;
    }
}

// A number that a math function made infinite, as the largest finite one, for the component's
// range to clamp.
double Finite(double value) {
    // Chromium holds components in single precision: an infinity becomes the largest float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    return std::clamp(value, -kLargest, kLargest);
}

// <number> | <percentage> | none, with 100% standing for `full`; none is zero.
std::optional<double> NumberOf(const Arg& a, double full) {
    switch (a.kind) {
    case Arg::Number:
        return Finite(a.value);
    case Arg::Percentage:
        return Finite(a.value) / 100.0 * full;
    case Arg::None:
        return 0.0;
    default:
        return std::nullopt;
    }
}

// <hue> | none: a number of degrees or an angle; none is zero.
std::optional<double> HueOf(const Arg& a) {
    switch (a.kind) {
    case Arg::Number:
    case Arg::Angle:
        return NormalHue(a.value);
    case Arg::None:
        return 0.0;
    default:
        return std::nullopt;
    }
}

// The colour spaces a colour is held in until it is painted: where it was written, or where
// color-mix() mixed it. Rgb is rgb() and the hex and named colours, its channels 0 to 1.
enum class Space : std::uint8_t {
    Rgb,
    Hsl, // hue in degrees, saturation and lightness 0 to 1
    Hwb, // hue in degrees, whiteness and blackness 0 to 1
    Srgb,
    SrgbLinear,
    DisplayP3,
    A98,
    ProPhoto,
    Rec2020,
    XyzD50,
    XyzD65,
    Lab,
    Lch,
    Oklab,
    Oklch,
};

struct Colour {
    Space space = Space::Rgb;
    Vector c{};
    // Components given as "none" (or carried so by a mix): painted as zero.
    std::array<bool, 3> missing{};
    double alpha = 1.0;
    bool alphaMissing = false;
};

// A converted colour whose chroma is at most this has no hue to mix, as in Chromium.
constexpr double kPowerlessChroma = 0.02;

bool IsNone(const Arg& a) {
    return a.kind == Arg::None;
}

// The colour's components with a missing one as zero.
Vector Resolved(const Colour& colour) {
    Vector v = colour.c;
    for (int i = 0; i < 3; ++i) {
        if (colour.missing[i] || !std::isfinite(v[i])) {
            v[i] = 0.0;
        }
    }
    return v;
}

Vector PolarOf(const Vector& lab) {
    double hue = std::atan2(lab[2], lab[1]) * 180.0 / std::numbers::pi;
    return {lab[0], std::hypot(lab[1], lab[2]), NormalHue(hue)};
}

Vector RectangularOf(const Vector& lch) {
    const double hue = lch[2] * std::numbers::pi / 180.0;
    const double chroma = std::max(lch[1], 0.0);
    return {lch[0], chroma * std::cos(hue), chroma * std::sin(hue)};
}

// sRGB to HSL and HWB as Chromium converts them (CSS Color 4, 7.2 and 8.2); the hue of a grey is
// NaN. A colour outside the sRGB cube can come to a lightness below 0 or above 1 and so to a
// negative saturation: HSL then turns the hue half round and keeps the saturation positive, as
// the CSS algorithm does, while HWB keeps the hue as it came (Chromium paints
// hsl(from color(xyz 0 0.83 0.66) none s l) cyan, and hwb(from oklch(0 0.247 83) h w b) green).
Vector HslFromSrgb(const Vector& rgb, bool turnNegativeSaturation = true) {
    const double high = std::max({rgb[0], rgb[1], rgb[2]});
    const double low = std::min({rgb[0], rgb[1], rgb[2]});
    const double lightness = (high + low) / 2.0;
    const double d = high - low;
    double hue = std::numeric_limits<double>::quiet_NaN();
    double saturation = 0.0;
    if (d != 0.0) {
        saturation = lightness == 0.0 || lightness == 1.0
                         ? 0.0
                         : (high - lightness) / std::min(lightness, 1.0 - lightness);
        if (high == rgb[0]) {
            hue = (rgb[1] - rgb[2]) / d + (rgb[1] < rgb[2] ? 6.0 : 0.0);
        } else if (high == rgb[1]) {
            hue = (rgb[2] - rgb[0]) / d + 2.0;
        } else {
            hue = (rgb[0] - rgb[1]) / d + 4.0;
        }
        hue *= 60.0;
        if (turnNegativeSaturation && saturation < 0.0) {
            saturation = -saturation;
            hue += 180.0;
        }
        hue = NormalHue(hue);
    }
    return {hue, saturation, lightness};
}

Vector HwbFromSrgb(const Vector& rgb) {
    const double white = std::min({rgb[0], rgb[1], rgb[2]});
    const double black = 1.0 - std::max({rgb[0], rgb[1], rgb[2]});
    return {HslFromSrgb(rgb, false)[0], white, black};
}

double A98Encode(double linear) {
    return std::copysign(std::pow(std::abs(linear), 1.0 / 2.2), linear);
}

double ProPhotoEncode(double linear) {
    return std::copysign(std::pow(std::abs(linear), 1.0 / 1.8), linear);
}

double Rec2020Encode(double linear) {
    constexpr double alpha = 1.09929682680944;
    constexpr double beta = 0.018053968510807;
    const double a = std::abs(linear);
    if (a < beta) {
        return linear * 4.5;
    }
    return std::copysign(alpha * std::pow(a, 0.45) - (alpha - 1.0), linear);
}

// Gamma-encoded sRGB, not yet clipped: what is painted of a colour.
Vector SrgbOf(const Colour& colour) {
    const Vector v = Resolved(colour);
    switch (colour.space) {
    case Space::Rgb:
    case Space::Srgb:
        return v;
    case Space::Hsl:
        return SrgbFromHsl(v[0], v[1], v[2]);
    case Space::Hwb:
        return SrgbFromHwb(v[0], v[1], v[2]);
    case Space::SrgbLinear:
        return EncodedBySkia(v);
    case Space::DisplayP3:
        return SrgbFromSkiaXyzD50(Times(kSkiaP3ToXyzD50, Decoded(v, SrgbDecode)));
    case Space::A98:
        return SrgbFromSkiaXyzD50(Times(kSkiaA98ToXyzD50, Decoded(v, A98Decode)));
    case Space::ProPhoto:
        return SrgbFromSkiaXyzD50(Times(kSkiaProPhotoToXyzD50, Decoded(v, ProPhotoDecode)));
    case Space::Rec2020:
        return SrgbFromSkiaXyzD50(Times(kSkiaRec2020ToXyzD50, Decoded(v, Rec2020Decode)));
    case Space::XyzD50:
        return SrgbFromXyzD50ToPaint(v);
    case Space::XyzD65:
        return SrgbFromXyzD65_3f(v);
    case Space::Lab:
        return SrgbFromLab3f(v[0], v[1], v[2]);
    case Space::Lch: {
        const Vector lab = RectangularOf(v);
        return SrgbFromLab3f(lab[0], lab[1], lab[2]);
    }
    case Space::Oklab:
        return SrgbFromOklab3f(v[0], v[1], v[2]);
    case Space::Oklch: {
        const Vector lab = RectangularOf(v);
        return SrgbFromOklab3f(lab[0], lab[1], lab[2]);
    }
    }
    return v;
}

Matrix3f Inverse3f(const Matrix3f& m) {
    Matrix d{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            d[r][c] = m[r][c];
        }
    }
    const Matrix inverse = Inverse(d);
    Matrix3f out{};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            out[r][c] = static_cast<float>(inverse[r][c]);
        }
    }
    return out;
}

// A colour in XYZ D50 as Chromium takes it there to convert it to Lab or OKLab: in floats, from
// Lab and OKLab directly, from the others by way of sRGB.
Vector3f XyzD50Of(const Colour& colour) {
    const Vector v = Resolved(colour);
    const auto lab = [](const Vector& l) {
        const float y = (static_cast<float>(l[0]) + 16.0F) / 116.0F;
        const float x = y + static_cast<float>(l[1]) / 500.0F;
        const float z = y - static_cast<float>(l[2]) / 200.0F;
        const auto inverse = [](float t) {
            constexpr float delta = 24.0F / 116.0F;
            return t <= delta ? (108.0F / 841.0F) * (t - (16.0F / 116.0F)) : t * t * t;
        };
        return Vector3f{inverse(x) * 0.9642F, inverse(y), inverse(z) * 0.8251F};
    };
    const auto oklab = [](const Vector& l) {
        static const Matrix3f toD50 = D65ToD50_3f();
        constexpr Matrix3f toLms{
            {{0.99999999845051981432F, 0.39633779217376785678F, 0.21580375806075880339F},
             {1.0000000088817607767F, -0.1055613423236563494F, -0.063854174771705903402F},
             {1.0000000546724109177F, -0.089484182094965759684F, -1.2914855378640917399F}}};
        constexpr Matrix3f lmsToXyz{
            {{1.2268798758459243F, -0.5578149944602171F, 0.2813910456659647F},
             {-0.0405757452148008F, 1.1122868032803170F, -0.0717110580655164F},
             {-0.0763729366746601F, -0.4214933324022432F, 1.5869240198367816F}}};
        Vector3f lms = Times3f(toLms, Floats(l));
        for (float& c : lms) {
            c = c * c * c;
        }
        return Times3f(toD50, Times3f(lmsToXyz, lms));
    };
    switch (colour.space) {
    case Space::Lab:
        return lab(v);
    case Space::Lch:
        return lab(RectangularOf(v));
    case Space::Oklab:
        return oklab(v);
    case Space::Oklch:
        return oklab(RectangularOf(v));
    default:
        break;
    }
    static const Matrix3f fromSrgb = [] {
        Matrix3f m{};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                m[r][c] = static_cast<float>(kSkiaSrgbToXyzD50[r][c]);
            }
        }
        return m;
    }();
    return Times3f(fromSrgb, DecodedBySkia(SrgbOf(colour)));
}

Vector LabFromXyzD50_3f(const Vector3f& xyz) {
    const auto f = [](float t) {
        constexpr float limit = (24.0F / 116.0F) * (24.0F / 116.0F) * (24.0F / 116.0F);
        return t <= limit ? (841.0F / 108.0F) * t + (16.0F / 116.0F) : std::pow(t, 1.0F / 3.0F);
    };
    const float x = f(xyz[0] / 0.9642F);
    const float y = f(xyz[1]);
    const float z = f(xyz[2] / 0.8251F);
    return {116.0F * y - 16.0F, 500.0F * (x - y), 200.0F * (y - z)};
}

Vector OklabFromXyzD50_3f(const Vector3f& xyz) {
    static const Matrix3f toD65 = Inverse3f(D65ToD50_3f());
    constexpr Matrix3f toLms{{{0.8190224432164319F, 0.3619062562801221F, -0.12887378261216414F},
                              {0.0329836671980271F, 0.9292868468965546F, 0.03614466816999844F},
                              {0.048177199566046255F, 0.26423952494422764F, 0.6335478258136937F}}};
    constexpr Matrix3f toLab{{{0.2104542553F, 0.7936177850F, -0.0040720468F},
                              {1.9779984951F, -2.4285922050F, 0.4505937099F},
                              {0.0259040371F, 0.7827717662F, -0.8086757660F}}};
    Vector3f lms = Times3f(toLms, Times3f(toD65, xyz));
    for (float& c : lms) {
        c = std::cbrt(c);
    }
    const Vector3f lab = Times3f(toLab, lms);
    return {lab[0], lab[1], lab[2]};
}

// The components of a colour in another space, through linear sRGB by the paths that paint it.
// A hue that has no meaning there (a grey's) comes out NaN.
Vector ComponentsIn(const Colour& colour, Space space) {
    if (colour.space == space) {
        return Resolved(colour);
    }
    if ((colour.space == Space::Lab && space == Space::Lch) ||
        (colour.space == Space::Oklab && space == Space::Oklch)) {
        return PolarOf(Resolved(colour));
    }
    if ((colour.space == Space::Lch && space == Space::Lab) ||
        (colour.space == Space::Oklch && space == Space::Oklab)) {
        return RectangularOf(Resolved(colour));
    }
    const Vector srgb = SrgbOf(colour);
    const Vector linear = Decoded(srgb, SrgbDecode);
    const auto viaD50 = [&](const Matrix& toXyz, double (*encode)(double)) {
        const Vector v = Times(Inverse(toXyz), Times(kSkiaSrgbToXyzD50, linear));
        return Vector{encode(v[0]), encode(v[1]), encode(v[2])};
    };
    switch (space) {
    case Space::Rgb:
    case Space::Srgb:
        return srgb;
    case Space::Hsl:
        return HslFromSrgb(srgb);
    case Space::Hwb:
        return HwbFromSrgb(srgb);
    case Space::SrgbLinear:
        return linear;
    case Space::DisplayP3:
        return viaD50(kSkiaP3ToXyzD50, SrgbEncode);
    case Space::A98:
        return viaD50(kSkiaA98ToXyzD50, A98Encode);
    case Space::ProPhoto:
        return viaD50(kSkiaProPhotoToXyzD50, ProPhotoEncode);
    case Space::Rec2020:
        return viaD50(kSkiaRec2020ToXyzD50, Rec2020Encode);
    case Space::XyzD50:
    case Space::XyzD65: {
        // In single precision, as Chromium converts: to linear light with an exact power, by
        // Skia's sRGB gamut to D50, and from there to D65 by the inverse of Skia's adaptation, a
        // step of its own (one matrix for both steps rounds differently).
        static const Matrix3f toD50 = [] {
            Matrix3f m{};
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    m[r][c] = static_cast<float>(kSkiaSrgbToXyzD50[r][c]);
                }
            }
            return m;
        }();
        // Lab and OKLab go to XYZ D50 directly, not by way of sRGB, and on to D65 by the inverse
        // of Skia's adaptation.
        static const Matrix3f d50ToD65 = Inverse3f(D65ToD50_3f());
        if (colour.space == Space::Lab || colour.space == Space::Lch ||
            colour.space == Space::Oklab || colour.space == Space::Oklch) {
            const Vector3f d50 = XyzD50Of(colour);
            const Vector3f xyz = space == Space::XyzD50 ? d50 : Times3f(d50ToD65, d50);
            return {xyz[0], xyz[1], xyz[2]};
        }
        // Linear light is taken as it stands.
        const Vector3f linear =
            colour.space == Space::SrgbLinear ? Floats(Resolved(colour)) : Decoded3f(srgb);
        const Vector3f d50 = Times3f(toD50, linear);
        const Vector3f xyz = space == Space::XyzD50 ? d50 : Times3f(d50ToD65, d50);
        return {xyz[0], xyz[1], xyz[2]};
    }
    case Space::Lab:
        return LabFromXyzD50_3f(XyzD50Of(colour));
    case Space::Lch:
        return PolarOf(LabFromXyzD50_3f(XyzD50Of(colour)));
    case Space::Oklab:
        return OklabFromXyzD50_3f(XyzD50Of(colour));
    case Space::Oklch:
        return PolarOf(OklabFromXyzD50_3f(XyzD50Of(colour)));
    }
    return srgb;
}

bool IsPolar(Space space) {
    return space == Space::Hsl || space == Space::Hwb || space == Space::Lch ||
           space == Space::Oklch;
}

int HueIndex(Space space) {
    return space == Space::Hsl || space == Space::Hwb ? 0 : 2;
}

// CSS Color 4, 12.2: components of different spaces that stand for the same thing, so that a
// missing one is carried over when a colour is converted for a mix.
enum class Analogue : std::uint8_t {
    Red,
    Green,
    Blue,
    Lightness,
    Colourfulness,
    Hue,
    OpponentA,
    OpponentB,
    NoneLike
};

std::array<Analogue, 3> AnaloguesOf(Space space) {
    switch (space) {
    case Space::Hsl:
        return {Analogue::Hue, Analogue::Colourfulness, Analogue::Lightness};
    case Space::Hwb:
        return {Analogue::Hue, Analogue::NoneLike, Analogue::NoneLike};
    case Space::Lab:
    case Space::Oklab:
        return {Analogue::Lightness, Analogue::OpponentA, Analogue::OpponentB};
    case Space::Lch:
    case Space::Oklch:
        return {Analogue::Lightness, Analogue::Colourfulness, Analogue::Hue};
    default:
        return {Analogue::Red, Analogue::Green, Analogue::Blue};
    }
}

// A colour converted for a mix in another space: missing components carried over, and a hue
// that has no meaning there (a grey's, or one of too little chroma) made missing, as Chromium
// does.
Colour ConvertedForMix(const Colour& colour, Space space) {
    Colour out;
    out.space = space;
    out.alpha = colour.alpha;
    out.alphaMissing = colour.alphaMissing;
    out.c = ComponentsIn(colour, space);
    if (colour.space == space) {
        out.missing = colour.missing;
        return out;
    }
    const std::array<Analogue, 3> from = AnaloguesOf(colour.space);
    const std::array<Analogue, 3> to = AnaloguesOf(space);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (colour.missing[j] && from[j] == to[i] && to[i] != Analogue::NoneLike) {
                out.missing[i] = true;
            }
        }
    }
    if (IsPolar(space)) {
        const int h = HueIndex(space);
        bool powerless = std::isnan(out.c[h]);
        if (space == Space::Lch || space == Space::Oklch) {
            powerless = powerless || out.c[1] <= kPowerlessChroma;
        } else if (space == Space::Hwb) {
            powerless = powerless || out.c[1] + out.c[2] >= 1.0;
        }
        if (powerless) {
            out.missing[h] = true;
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (std::isnan(out.c[i])) {
            out.c[i] = 0.0;
        }
    }
    return out;
}

// CSS Color 4, 5.1: rgb() and rgba().
std::optional<Colour> RgbFunction(const Components& k, Space space) {
    if (k.legacy) {
        const Arg::Kind kind = k.c[0].kind;
        if (kind == Arg::Angle || k.c[1].kind != kind || k.c[2].kind != kind) {
            return std::nullopt;
        }
    }
    Colour colour;
    colour.space = space;
    for (int i = 0; i < 3; ++i) {
        const Arg& a = k.c[i];
        if (a.kind == Arg::Angle) {
            return std::nullopt;
        }
        colour.missing[i] = IsNone(a);
        colour.c[i] = a.kind == Arg::Percentage ? Finite(a.value) / 100.0 : *NumberOf(a, 0) / 255.0;
        // rgb() as written holds channels of the sRGB cube, as Chromium does before it mixes or
        // converts them; a relative colour's stay as they come.
        if (space == Space::Rgb) {
            colour.c[i] = std::clamp(colour.c[i], 0.0, 1.0);
        }
    }
    const std::optional<double> alpha = AlphaOf(k.alpha);
    if (!alpha) {
        return std::nullopt;
    }
    colour.alpha = *alpha;
    colour.alphaMissing = IsNone(k.alpha);
    return colour;
}

// hsl() and hwb(): a hue, then two values that are percentages (or plain numbers of percent).
// Those of a relative colour are taken as they come; written ones are clamped as Chromium clamps
// them.
std::optional<Colour> HueBased(const Components& k, bool hwb, bool relative,
                               bool topLevel = false) {
    const std::optional<double> hue = HueOf(k.c[0]);
    if (!hue) {
        return std::nullopt;
    }
    Colour colour;
    colour.space = hwb ? Space::Hwb : Space::Hsl;
    colour.c[0] = *hue;
    colour.missing[0] = IsNone(k.c[0]);
    // Chromium takes a negative saturation, whiteness or blackness as zero, and clamps a
    // saturation to 100% only in an opaque hsl() of plain values (no "none", no alpha in percent)
    // that is the whole value, which it holds as rgb().
    const std::optional<double> opaque = AlphaOf(k.alpha);
    const bool plain = topLevel && opaque && *opaque >= 1.0 && !k.alpha.computed &&
                       k.alpha.kind != Arg::Percentage &&
                       std::none_of(k.c.begin(), k.c.end(),
                                    [](const Arg& a) { return a.computed || a.kind == Arg::None; });
    for (int i = 1; i < 3; ++i) {
        const Arg& a = k.c[i];
        if (a.kind == Arg::Angle || (k.legacy && a.kind != Arg::Percentage)) {
            return std::nullopt;
        }
        colour.missing[i] = IsNone(a);
        double part = *NumberOf(a, 100.0) / 100.0;
        if (!relative && (hwb || i == 1)) {
            part = std::max(part, 0.0);
        }
        if (!relative && !hwb && i == 1 && plain) {
            part = std::min(part, 1.0);
        }
        colour.c[i] = part;
    }
    const std::optional<double> alpha = AlphaOf(k.alpha);
    if (!alpha) {
        return std::nullopt;
    }
    colour.alpha = *alpha;
    colour.alphaMissing = IsNone(k.alpha);
    return colour;
}

enum class LabKind : std::uint8_t { Lab, Lch, Oklab, Oklch };

std::optional<Colour> LabBased(const Components& k, LabKind kind) {
    const bool ok = kind == LabKind::Oklab || kind == LabKind::Oklch;
    const bool polar = kind == LabKind::Lch || kind == LabKind::Oklch;
    // What 100% stands for: lightness, then a and b, or chroma.
    const double fullL = ok ? 1.0 : 100.0;
    const double fullAb = ok ? 0.4 : 125.0;
    const double fullC = ok ? 0.4 : 150.0;
    const std::optional<double> l = NumberOf(k.c[0], fullL);
    const std::optional<double> second = NumberOf(k.c[1], polar ? fullC : fullAb);
    const std::optional<double> third = polar ? HueOf(k.c[2]) : NumberOf(k.c[2], fullAb);
    const std::optional<double> alpha = AlphaOf(k.alpha);
    if (!l || !second || !third || !alpha) {
        return std::nullopt;
    }
    Colour colour;
    colour.space = kind == LabKind::Lab     ? Space::Lab
                   : kind == LabKind::Lch   ? Space::Lch
                   : kind == LabKind::Oklab ? Space::Oklab
                                            : Space::Oklch;
    colour.c = {std::clamp(*l, 0.0, fullL), polar ? std::max(*second, 0.0) : *second, *third};
    for (int i = 0; i < 3; ++i) {
        colour.missing[i] = IsNone(k.c[i]);
    }
    colour.alpha = *alpha;
    colour.alphaMissing = IsNone(k.alpha);
    return colour;
}

std::optional<Space> PredefinedSpace(std::string_view name) {
    constexpr std::pair<std::string_view, Space> kSpaces[] = {{"srgb", Space::Srgb},
                                                              {"srgb-linear", Space::SrgbLinear},
                                                              {"display-p3", Space::DisplayP3},
                                                              {"a98-rgb", Space::A98},
                                                              {"prophoto-rgb", Space::ProPhoto},
                                                              {"rec2020", Space::Rec2020},
                                                              {"xyz", Space::XyzD65},
                                                              {"xyz-d65", Space::XyzD65},
                                                              {"xyz-d50", Space::XyzD50}};
    for (const auto& [spaceName, space] : kSpaces) {
        if (name == spaceName) {
            return space;
        }
    }
    return std::nullopt;
}

// color(): a predefined space and three components, 100% being 1.
std::optional<Colour> Predefined(const std::vector<Arg>& args) {
    if (args.empty() || args[0].kind != Arg::Ident) {
        return std::nullopt;
    }
    const std::optional<Space> space = PredefinedSpace(args[0].name);
    if (!space) {
        return std::nullopt;
    }
    const std::optional<Components> k =
        ComponentsOf(std::vector<Arg>(args.begin() + 1, args.end()), false);
    if (!k) {
        return std::nullopt;
    }
    Colour colour;
    colour.space = *space;
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> n = NumberOf(k->c[i], 1.0);
        if (!n) {
            return std::nullopt;
        }
        colour.c[i] = *n;
        colour.missing[i] = IsNone(k->c[i]);
    }
    const std::optional<double> alpha = AlphaOf(k->alpha);
    if (!alpha) {
        return std::nullopt;
    }
    colour.alpha = *alpha;
    colour.alphaMissing = IsNone(k->alpha);
    return colour;
}

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA.
std::optional<Colour> HexColour(std::string_view digits) {
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8) {
        return std::nullopt;
    }
    int values[8];
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = ascii::HexValue(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    const bool shortForm = digits.size() <= 4;
    const std::size_t count = shortForm ? digits.size() : digits.size() / 2;
    double channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < count; ++i) {
        channels[i] = shortForm ? values[i] * 17 : values[2 * i] * 16 + values[2 * i + 1];
    }
    Colour colour;
    colour.c = {channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0};
    colour.alpha = channels[3] / 255.0;
    return colour;
}

// Colours nested in colours (color-mix(), light-dark(), "from") deeper than this are no colour.
constexpr int kDeepestColour = 100;

bool Blank(const CssToken& token) {
    return token.kind == CssTokenKind::Whitespace;
}

std::span<const CssToken> Trimmed(std::span<const CssToken> value) {
    while (!value.empty() && Blank(value.front())) {
        value = value.subspan(1);
    }
    while (!value.empty() && Blank(value.back())) {
        value = value.first(value.size() - 1);
    }
    return value;
}

// The parenthesis that closes the function or bracket at i, if the tokens hold it.
std::optional<std::size_t> MatchingClose(std::span<const CssToken> tokens, std::size_t i) {
    int open = 0;
    for (++i; i < tokens.size(); ++i) {
        const CssTokenKind k = tokens[i].kind;
        if (k == CssTokenKind::Function || k == CssTokenKind::OpenParen) {
            ++open;
        } else if (k == CssTokenKind::CloseParen && open-- == 0) {
            return i;
        }
    }
    return std::nullopt;
}

// A function's arguments: the tokens between its function token at 0 and its closing
// parenthesis, or the end of the tokens, which closes it. Nothing when tokens follow that
// parenthesis.
std::optional<std::span<const CssToken>> Inside(std::span<const CssToken> value) {
    const std::optional<std::size_t> close = MatchingClose(value, 0);
    if (!close) {
        return value.subspan(1);
    }
    if (*close + 1 != value.size()) {
        return std::nullopt;
    }
    return value.subspan(1, *close - 1);
}

// Where the component value that starts at i ends: after one token, or after the parenthesis
// that closes a function or bracket (the end of the tokens closes it too).
std::size_t ComponentEnd(std::span<const CssToken> tokens, std::size_t i) {
    const CssTokenKind kind = tokens[i].kind;
    if (kind != CssTokenKind::Function && kind != CssTokenKind::OpenParen) {
        return i + 1;
    }
    const std::optional<std::size_t> close = MatchingClose(tokens, i);
    return close ? *close + 1 : tokens.size();
}

// The arguments split at their commas outside nested functions.
std::vector<std::span<const CssToken>> CommaParts(std::span<const CssToken> tokens) {
    std::vector<std::span<const CssToken>> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        if (tokens[i].kind == CssTokenKind::Comma) {
            parts.push_back(tokens.subspan(start, i - start));
            start = ++i;
        } else {
            i = ComponentEnd(tokens, i);
        }
    }
    parts.push_back(tokens.subspan(start));
    return parts;
}

struct ColourReader {
    ColourScheme scheme;

    // One colour in a colour: no keyword that takes its colour from elsewhere.
    std::optional<Colour> Nested(std::span<const CssToken> value, int depth) const {
        value = Trimmed(value);
        if (value.empty() || depth > kDeepestColour) {
            return std::nullopt;
        }
        const CssToken& first = value.front();
        if (first.kind == CssTokenKind::Function) {
            const std::optional<std::span<const CssToken>> inside = Inside(value);
            if (!inside) {
                return std::nullopt;
            }
            return Function(first.value, *inside, depth);
        }
        if (value.size() != 1) {
            return std::nullopt;
        }
        if (first.kind == CssTokenKind::Hash) {
            return HexColour(first.value);
        }
        if (first.kind == CssTokenKind::Ident) {
            const std::string lower = Lowered(first.value);
            if (lower == "transparent") {
                Colour colour;
                colour.alpha = 0.0;
                return colour;
            }
            if (const std::optional<Rgb> named = NamedOrSystem(lower, scheme)) {
                Colour colour;
                colour.c = {named->red / 255.0, named->green / 255.0, named->blue / 255.0};
                return colour;
            }
        }
        return std::nullopt;
    }

    static std::optional<Rgb> NamedOrSystem(const std::string& lower, ColourScheme scheme) {
        if (const std::optional<Rgb> named = CssNamedColour(lower)) {
            return named;
        }
        for (const auto& [name, colour] :
             scheme == ColourScheme::Dark ? kDarkSystemColours : kSystemColours) {
            if (name == lower) {
                return colour;
            }
        }
        return std::nullopt;
    }

    // light-dark(<color>, <color>): both must be colours; the scheme's is taken, as its tokens and
    // as a colour unless it is currentcolor.
    struct Choice {
        std::span<const CssToken> tokens;
        std::optional<Colour> colour;
    };

    std::optional<Choice> LightDarkChoice(std::span<const CssToken> inside, int depth) const {
        const std::vector<std::span<const CssToken>> parts = CommaParts(inside);
        if (parts.size() != 2) {
            return std::nullopt;
        }
        std::array<Choice, 2> choices;
        for (std::size_t i = 0; i < 2; ++i) {
            choices[i].tokens = Trimmed(parts[i]);
            const std::span<const CssToken> t = choices[i].tokens;
            const bool currentColour = t.size() == 1 && t[0].kind == CssTokenKind::Ident &&
                                       CssNameIs(t[0].value, "currentcolor");
            if (!currentColour) {
                choices[i].colour = Nested(t, depth + 1);
                if (!choices[i].colour) {
                    return std::nullopt;
                }
            }
        }
        return choices[scheme == ColourScheme::Dark ? 1 : 0];
    }

    std::optional<Colour> Function(std::string_view name, std::span<const CssToken> inside,
                                   int depth) const {
        if (CssNameIs(name, "light-dark")) {
            const std::optional<Choice> chosen = LightDarkChoice(inside, depth);
            return chosen ? chosen->colour : std::nullopt;
        }
        if (CssNameIs(name, "color-mix")) {
            return Mix(inside, depth);
        }
        const std::span<const CssToken> args = Trimmed(inside);
        if (!args.empty() && args[0].kind == CssTokenKind::Ident &&
            CssNameIs(args[0].value, "from")) {
            return Relative(name, args.subspan(1), depth);
        }
        const std::optional<std::vector<Arg>> parsed = ArgumentsOf(inside);
        return parsed ? Absolute(name, *parsed, depth == 0) : std::nullopt;
    }

    static std::optional<Colour> Absolute(std::string_view name, const std::vector<Arg>& args,
                                          bool topLevel) {
        const std::string lower = Lowered(name);
        if (lower == "color") {
            return Predefined(args);
        }
        const bool legacyName =
            lower == "rgb" || lower == "rgba" || lower == "hsl" || lower == "hsla";
        const std::optional<Components> k = ComponentsOf(args, legacyName);
        if (!k) {
            return std::nullopt;
        }
        if (lower == "rgb" || lower == "rgba") {
            return RgbFunction(*k, Space::Rgb);
        }
        if (lower == "hsl" || lower == "hsla") {
            return HueBased(*k, false, false, topLevel);
        }
        if (lower == "hwb") {
            return HueBased(*k, true, false, topLevel);
        }
        if (const std::optional<LabKind> kind = LabKindOf(lower)) {
            return LabBased(*k, *kind);
        }
        return std::nullopt;
    }

    static std::optional<LabKind> LabKindOf(std::string_view lower) {
        constexpr std::pair<std::string_view, LabKind> kLabs[] = {{"lab", LabKind::Lab},
                                                                  {"lch", LabKind::Lch},
                                                                  {"oklab", LabKind::Oklab},
                                                                  {"oklch", LabKind::Oklch}};
        for (const auto& [labName, kind] : kLabs) {
            if (lower == labName) {
                return kind;
            }
        }
        return std::nullopt;
    }

    // CSS Color 5, 4: relative colours. The origin colour is converted to the function's space,
    // its channels are the keywords of the arguments, and its alpha is the alpha unless the
    // arguments give one.
    std::optional<Colour> Relative(std::string_view name, std::span<const CssToken> rest,
                                   int depth) const {
        std::size_t i = 0;
        while (i < rest.size() && Blank(rest[i])) {
            ++i;
        }
        if (i >= rest.size()) {
            return std::nullopt;
        }
        const std::size_t originEnd = ComponentEnd(rest, i);
        const std::optional<Colour> origin = Nested(rest.subspan(i, originEnd - i), depth + 1);
        if (!origin) {
            return std::nullopt;
        }
        std::span<const CssToken> channels = rest.subspan(originEnd);
        const std::string lower = Lowered(name);
        std::optional<Space> space;
        std::array<std::string_view, 3> keywords{};
        Vector scale{1.0, 1.0, 1.0};
        if (lower == "rgb" || lower == "rgba") {
            space = Space::Srgb;
            keywords = {"r", "g", "b"};
            scale = {255.0, 255.0, 255.0};
        } else if (lower == "hsl" || lower == "hsla" || lower == "hwb") {
            const bool hwb = lower == "hwb";
            space = hwb ? Space::Hwb : Space::Hsl;
            keywords = hwb ? std::array<std::string_view, 3>{"h", "w", "b"}
                           : std::array<std::string_view, 3>{"h", "s", "l"};
            scale = {1.0, 100.0, 100.0};
        } else if (lower == "lab" || lower == "oklab") {
            space = lower == "lab" ? Space::Lab : Space::Oklab;
            keywords = {"l", "a", "b"};
        } else if (lower == "lch" || lower == "oklch") {
            space = lower == "lch" ? Space::Lch : Space::Oklch;
            keywords = {"l", "c", "h"};
        } else if (lower == "color") {
            std::size_t j = 0;
            while (j < channels.size() && Blank(channels[j])) {
                ++j;
            }
            if (j >= channels.size() || channels[j].kind != CssTokenKind::Ident) {
                return std::nullopt;
            }
            space = PredefinedSpace(Lowered(channels[j].value));
            const bool xyz = space == Space::XyzD50 || space == Space::XyzD65;
            keywords = xyz ? std::array<std::string_view, 3>{"x", "y", "z"}
                           : std::array<std::string_view, 3>{"r", "g", "b"};
            channels = channels.subspan(j + 1);
        }
        if (!space) {
            return std::nullopt;
        }
        const Vector values = ComponentsIn(*origin, *space);
        std::array<std::pair<std::string_view, double>, 4> table;
        for (int k = 0; k < 3; ++k) {
            const double v = std::isnan(values[k]) ? 0.0 : values[k];
            table[k] = {keywords[k], v * scale[k]};
        }
        table[3] = {"alpha", origin->alphaMissing ? 0.0 : origin->alpha};
        const std::optional<std::vector<Arg>> args = ArgumentsOf(channels, table);
        if (!args || std::any_of(args->begin(), args->end(),
                                 [](const Arg& a) { return a.kind == Arg::Comma; })) {
            return std::nullopt;
        }
        std::optional<Components> k = ComponentsOf(*args, false);
        if (!k) {
            return std::nullopt;
        }
        // An alpha left out is the origin's, as the keyword alpha is: a missing one is zero, as its
        // missing channels are, and not carried on as missing into a mix.
        const double originAlpha = origin->alphaMissing ? 0.0 : origin->alpha;
        if (args->size() == 3) {
            k->alpha = Arg{Arg::Number, originAlpha, {}};
        }
        switch (lower == "color" ? Space::XyzD65 : *space) {
        case Space::Srgb:
            return RgbFunction(*k, Space::Srgb);
        case Space::Hsl:
            return HueBased(*k, false, true);
        case Space::Hwb:
            return HueBased(*k, true, true);
        case Space::Lab:
            return LabBased(*k, LabKind::Lab);
        case Space::Oklab:
            return LabBased(*k, LabKind::Oklab);
        case Space::Lch:
            return LabBased(*k, LabKind::Lch);
        case Space::Oklch:
            return LabBased(*k, LabKind::Oklch);
        default: {
            std::optional<Colour> colour = Predefined(PredefinedArgs(*space, *args));
            if (colour && args->size() == 3) {
                colour->alpha = originAlpha;
                colour->alphaMissing = false;
            }
            return colour;
        }
        }
    }

    static std::vector<Arg> PredefinedArgs(Space space, const std::vector<Arg>& args) {
        constexpr std::pair<Space, std::string_view> kNames[] = {{Space::Srgb, "srgb"},
                                                                 {Space::SrgbLinear, "srgb-linear"},
                                                                 {Space::DisplayP3, "display-p3"},
                                                                 {Space::A98, "a98-rgb"},
                                                                 {Space::ProPhoto, "prophoto-rgb"},
                                                                 {Space::Rec2020, "rec2020"},
                                                                 {Space::XyzD65, "xyz-d65"},
                                                                 {Space::XyzD50, "xyz-d50"}};
        std::vector<Arg> out{Arg{Arg::Ident, 0, {}}};
        for (const auto& [s, n] : kNames) {
            if (s == space) {
                out[0].name = std::string(n);
            }
        }
        out.insert(out.end(), args.begin(), args.end());
        return out;
    }

    // A colour of color-mix() and its percentage, in either order.
    struct MixPart {
        Colour colour;
        std::optional<double> percentage;
    };

    std::optional<MixPart> MixPartOf(std::span<const CssToken> part, int depth) const {
        part = Trimmed(part);
        if (part.empty()) {
            return std::nullopt;
        }
        const auto percentageAt = [](std::span<const CssToken> tokens,
                                     std::size_t& end) -> std::optional<double> {
            const CssToken& t = tokens[0];
            if (t.kind == CssTokenKind::Percentage) {
                end = 1;
                if (t.number < 0.0 || t.number > 100.0) {
                    return std::nullopt;
                }
                return t.number;
            }
            if (t.kind == CssTokenKind::Function && IsMathFunction(t.value)) {
                std::size_t i = 0;
                const std::optional<Arg> value = MathParser(tokens, i).TopLevel();
                end = i;
                if (!value || value->kind != Arg::Percentage) {
                    return std::nullopt;
                }
                return std::clamp(value->value, 0.0, 100.0);
            }
            return std::nullopt;
        };
        MixPart out;
        const CssToken& first = part[0];
        const bool percentageFirst =
            first.kind == CssTokenKind::Percentage ||
            (first.kind == CssTokenKind::Function && IsMathFunction(first.value));
        if (percentageFirst) {
            std::size_t end = 0;
            out.percentage = percentageAt(part, end);
            if (!out.percentage) {
                return std::nullopt;
            }
            const std::optional<Colour> colour = Nested(part.subspan(end), depth + 1);
            if (!colour) {
                return std::nullopt;
            }
            out.colour = *colour;
            return out;
        }
        const std::size_t colourEnd = ComponentEnd(part, 0);
        const std::optional<Colour> colour = Nested(part.first(colourEnd), depth + 1);
        if (!colour) {
            return std::nullopt;
        }
        out.colour = *colour;
        std::span<const CssToken> rest = Trimmed(part.subspan(colourEnd));
        if (!rest.empty()) {
            std::size_t end = 0;
            out.percentage = percentageAt(rest, end);
            if (!out.percentage || !Trimmed(rest.subspan(end)).empty()) {
                return std::nullopt;
            }
        }
        return out;
    }

    enum class HueMethod : std::uint8_t { Shorter, Longer, Increasing, Decreasing };

    // CSS Color 5, 3: color-mix([in <space> [<hue> hue]]?, <color> <percentage>?, <color>
    // <percentage>?), mixed in premultiplied alpha, oklab where no space is given.
    std::optional<Colour> Mix(std::span<const CssToken> inside, int depth) const {
        std::vector<std::span<const CssToken>> parts = CommaParts(inside);
        Space space = Space::Oklab;
        HueMethod method = HueMethod::Shorter;
        std::vector<std::string> words;
        {
            const std::span<const CssToken> head = Trimmed(parts.front());
            if (!head.empty() && head[0].kind == CssTokenKind::Ident &&
                CssNameIs(head[0].value, "in")) {
                for (const CssToken& t : head) {
                    if (Blank(t)) {
                        continue;
                    }
                    if (t.kind != CssTokenKind::Ident) {
                        return std::nullopt;
                    }
                    words.push_back(Lowered(t.value));
                }
                parts.erase(parts.begin());
            }
        }
        if (!words.empty()) {
            if (words.size() < 2) {
                return std::nullopt;
            }
            const std::optional<Space> mixSpace = MixSpace(words[1]);
            if (!mixSpace) {
                return std::nullopt;
            }
            space = *mixSpace;
            if (words.size() == 4 && IsPolar(space) && words[3] == "hue") {
                constexpr std::pair<std::string_view, HueMethod> kMethods[] = {
                    {"shorter", HueMethod::Shorter},
                    {"longer", HueMethod::Longer},
                    {"increasing", HueMethod::Increasing},
                    {"decreasing", HueMethod::Decreasing}};
                bool known = false;
                for (const auto& [methodName, m] : kMethods) {
                    if (words[2] == methodName) {
                        method = m;
                        known = true;
                    }
                }
                if (!known) {
                    return std::nullopt;
                }
            } else if (words.size() != 2) {
                return std::nullopt;
            }
        }
        if (parts.size() != 2) {
            return std::nullopt;
        }
        const std::optional<MixPart> one = MixPartOf(parts[0], depth);
        const std::optional<MixPart> two = MixPartOf(parts[1], depth);
        if (!one || !two) {
            return std::nullopt;
        }
        double p1 = 0.5;
        double p2 = 0.5;
        if (one->percentage && two->percentage) {
            p1 = *one->percentage / 100.0;
            p2 = *two->percentage / 100.0;
        } else if (one->percentage) {
            p1 = *one->percentage / 100.0;
            p2 = 1.0 - p1;
        } else if (two->percentage) {
            p2 = *two->percentage / 100.0;
            p1 = 1.0 - p2;
        }
        const double sum = p1 + p2;
        double alphaFactor = 1.0;
        if (sum == 0.0) {
            p1 = p2 = 0.5;
            alphaFactor = 0.0;
        } else {
            p1 /= sum;
            p2 /= sum;
            alphaFactor = std::min(sum, 1.0);
        }
        Colour a = ConvertedForMix(one->colour, space);
        Colour b = ConvertedForMix(two->colour, space);
        // A component missing in one colour takes the other's.
        for (int i = 0; i < 3; ++i) {
            if (a.missing[i] && !b.missing[i]) {
                a.c[i] = b.c[i];
                a.missing[i] = false;
            } else if (b.missing[i] && !a.missing[i]) {
                b.c[i] = a.c[i];
                b.missing[i] = false;
            }
        }
        if (a.alphaMissing && !b.alphaMissing) {
            a.alpha = b.alpha;
            a.alphaMissing = false;
        } else if (b.alphaMissing && !a.alphaMissing) {
            b.alpha = a.alpha;
            b.alphaMissing = false;
        }
        Colour out;
        out.space = space;
        out.alphaMissing = a.alphaMissing && b.alphaMissing;
        const double alpha1 = a.alphaMissing ? 0.0 : a.alpha;
        const double alpha2 = b.alphaMissing ? 0.0 : b.alpha;
        const double alpha = alpha1 * p1 + alpha2 * p2;
        const int hue = IsPolar(space) ? HueIndex(space) : -1;
        for (int i = 0; i < 3; ++i) {
            out.missing[i] = a.missing[i] && b.missing[i];
            if (out.missing[i]) {
                continue;
            }
            if (i == hue) {
                out.c[i] = MixedHue(a.c[i], b.c[i], p1, p2, method);
            } else if (alpha == 0.0) {
                // Premultiplied, every channel is zero, and nothing divides it back: Chromium
                // keeps the zeros (a relative colour made from the mix reads them).
                out.c[i] = 0.0;
            } else {
                out.c[i] = (a.c[i] * alpha1 * p1 + b.c[i] * alpha2 * p2) / alpha;
            }
        }
        out.alpha = alpha * alphaFactor;
        // Chromium makes the mix a colour of its space as lab() and the others would be, with
        // the lightness clamped to the range they take (0 to 100, or to 1 for OKLab and OKLCH);
        // what it paints follows: a mix in oklab of lab(0 -0.034 6) is a red of 0E, not 05.
        if (!out.missing[0]) {
            if (space == Space::Lab || space == Space::Lch) {
                out.c[0] = std::clamp(out.c[0], 0.0, 100.0);
            } else if (space == Space::Oklab || space == Space::Oklch) {
                out.c[0] = std::clamp(out.c[0], 0.0, 1.0);
            }
        }
        return out;
    }

    static double MixedHue(double h1, double h2, double p1, double p2, HueMethod method) {
        h1 = NormalHue(h1);
        h2 = NormalHue(h2);
        const double d = h2 - h1;
        switch (method) {
        case HueMethod::Shorter:
            if (d > 180.0) {
                h1 += 360.0;
            } else if (d < -180.0) {
                h2 += 360.0;
            }
            break;
        case HueMethod::Longer:
            if (d > 0.0 && d < 180.0) {
                h1 += 360.0;
            } else if (d > -180.0 && d <= 0.0) {
                h2 += 360.0;
            }
            break;
        case HueMethod::Increasing:
            if (h2 < h1) {
                h2 += 360.0;
            }
            break;
        case HueMethod::Decreasing:
            if (h1 < h2) {
                h1 += 360.0;
            }
            break;
        }
        return NormalHue(h1 * p1 + h2 * p2);
    }

    static std::optional<Space> MixSpace(std::string_view name) {
        if (const std::optional<Space> predefined = PredefinedSpace(name)) {
            return predefined;
        }
        constexpr std::pair<std::string_view, Space> kSpaces[] = {
            {"hsl", Space::Hsl}, {"hwb", Space::Hwb},     {"lab", Space::Lab},
            {"lch", Space::Lch}, {"oklab", Space::Oklab}, {"oklch", Space::Oklch}};
        for (const auto& [spaceName, space] : kSpaces) {
            if (name == spaceName) {
                return space;
            }
        }
        return std::nullopt;
    }
};

CssColourReading Verdict(const std::optional<Colour>& colour) {
    CssColourReading reading;
    if (!colour) {
        return reading;
    }
    const double alpha = colour->alphaMissing ? 0.0 : colour->alpha;
    const Vector srgb = SrgbOf(*colour);
    reading.colour = RgbOf(srgb);
    reading.alpha = PaintedAlpha(alpha);
    reading.verdict =
        reading.alpha == 255 ? CssColourVerdict::Opaque : CssColourVerdict::SeeThrough;
    return reading;
}

CssColourReading KeywordColour(std::string_view ident, ColourScheme scheme) {
    const std::string lower = Lowered(ident);
    CssColourReading reading;
    if (lower == "currentcolor") {
        reading.verdict = CssColourVerdict::CurrentColor;
        reading.keyword = lower;
    } else if (lower == "inherit" || lower == "initial" || lower == "unset" || lower == "revert" ||
               lower == "revert-layer") {
        reading.verdict = CssColourVerdict::WideKeyword;
        reading.keyword = lower;
    } else if (lower == "transparent") {
        reading.verdict = CssColourVerdict::SeeThrough;
        reading.alpha = 0;
    } else if (lower == "highlight") {
        // Chromium's selection colour is see-through, in both schemes: rgba(0, 65, 198, 0.8).
        reading.verdict = CssColourVerdict::SeeThrough;
        reading.colour = {0x00, 0x41, 0xC6};
        reading.alpha = PaintedAlpha(0.8);
    } else if (const std::optional<Rgb> named = ColourReader::NamedOrSystem(lower, scheme)) {
        reading.verdict = CssColourVerdict::Opaque;
        reading.colour = *named;
    }
    return reading;
}

} // namespace

CssColourReading ReadCssColour(std::span<const CssToken> value, ColourScheme scheme) {
    value = Trimmed(value);
    if (value.empty()) {
        return {};
    }
    const ColourReader reader{scheme};
    const CssToken& first = value.front();
    if (value.size() == 1 && first.kind == CssTokenKind::Ident) {
        return KeywordColour(first.value, scheme);
    }
    if (first.kind == CssTokenKind::Function && CssNameIs(first.value, "light-dark")) {
        // The scheme's colour may be currentcolor: the colour of the text in that scheme.
        const std::optional<std::span<const CssToken>> inside = Inside(value);
        const std::optional<ColourReader::Choice> chosen =
            inside ? reader.LightDarkChoice(*inside, 0) : std::nullopt;
        if (!chosen) {
            return {};
        }
        if (!chosen->colour) {
            return KeywordColour(chosen->tokens[0].value, scheme);
        }
        return Verdict(chosen->colour);
    }
    return Verdict(reader.Nested(value, 0));
}

CssColourReading ReadCssColour(std::string_view text, ColourScheme scheme) {
    const std::vector<CssToken> tokens = TokenizeCss(text);
    return ReadCssColour(std::span<const CssToken>(tokens), scheme);
}

std::optional<Rgb> OpaqueCssColour(std::string_view text, ColourScheme scheme) {
    const CssColourReading reading = ReadCssColour(text, scheme);
    if (reading.verdict != CssColourVerdict::Opaque) {
        return std::nullopt;
    }
    return reading.colour;
}

std::span<const std::pair<std::string_view, Rgb>> CssNamedColours() {
    return kNames;
}

std::optional<Rgb> CssNamedColour(std::string_view lowerCaseName) {
    const auto found = std::lower_bound(kNames.begin(), kNames.end(), lowerCaseName,
                                        [](const std::pair<std::string_view, Rgb>& entry,
                                           std::string_view name) { return entry.first < name; });
    if (found != kNames.end() && found->first == lowerCaseName) {
        return found->second;
    }
    return std::nullopt;
}

} // namespace tintory
