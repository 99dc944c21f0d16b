// SPDX-License-Identifier: GPL-3.0-or-later
#include "colour/css_colour.h"

#include "text/ascii_text.h"

#include <algorithm>
#include <array>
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

using Matrix = std::array<std::array<double, 3>, 3>;
using Vector = std::array<double, 3>;

Vector Times(const Matrix& m, const Vector& v) {
    return {m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]};
}

// CSS Color 4, section 18 (sample code for colour conversions): the matrices, as rationals where
// the sample code gives them so.
constexpr Matrix kXyzD65ToLinearSrgb{{
    {12831.0 / 3959.0, -329.0 / 214.0, -1974.0 / 3959.0},
    {-851781.0 / 878810.0, 1648619.0 / 878810.0, 36519.0 / 878810.0},
    {705.0 / 12673.0, -2585.0 / 12673.0, 705.0 / 667.0},
}};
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

// Gamma-encoded sRGB, 0 to 1 where in gamut, of a colour in XYZ with a D65 white.
Vector SrgbFromXyzD65(const Vector& xyz) {
    const Vector linear = Times(kXyzD65ToLinearSrgb, xyz);
    return {SrgbEncode(linear[0]), SrgbEncode(linear[1]), SrgbEncode(linear[2])};
}

// CSS Color 4, 18: Lab to XYZ D50.
Vector XyzD50FromLab(double l, double a, double b) {
    constexpr double kappa = 24389.0 / 27.0;
    constexpr double epsilon = 216.0 / 24389.0;
    const double f1 = (l + 16.0) / 116.0;
    const double f0 = a / 500.0 + f1;
    const double f2 = f1 - b / 200.0;
    const double x = f0 * f0 * f0 > epsilon ? f0 * f0 * f0 : (116.0 * f0 - 16.0) / kappa;
    const double y = l > kappa * epsilon ? f1 * f1 * f1 : l / kappa;
    const double z = f2 * f2 * f2 > epsilon ? f2 * f2 * f2 : (116.0 * f2 - 16.0) / kappa;
    return {x * kD50White[0], y * kD50White[1], z * kD50White[2]};
}

Vector XyzD65FromOklab(double l, double a, double b) {
    Vector lms = Times(kOklabToLms, {l, a, b});
    for (double& c : lms) {
        c = c * c * c;
    }
    return Times(kLmsToXyzD65, lms);
}

// CSS Color 4, 7.1 converting HSL colours; hue in degrees, saturation and lightness 0 to 1.
Vector SrgbFromHsl(double hue, double saturation, double lightness) {
    const auto f = [&](double n) {
        const double k = std::fmod(n + hue / 30.0, 12.0);
        const double a = saturation * std::min(lightness, 1.0 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3.0, 9.0 - k, 1.0}));
    };
    return {f(0.0), f(8.0), f(4.0)};
}

// CSS Color 4, 8.1 converting HWB colours.
Vector SrgbFromHwb(double hue, double white, double black) {
    if (white + black >= 1.0) {
        const double grey = white / (white + black);
        return {grey, grey, grey};
    }
    Vector rgb = SrgbFromHsl(hue, 1.0, 0.5);
    for (double& c : rgb) {
        c = c * (1.0 - white - black) + white;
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
    return static_cast<std::uint8_t>(std::floor(encoded * 255.0 + 0.5));
}

Rgb RgbOf(const Vector& srgb) {
    return {Channel8(srgb[0]), Channel8(srgb[1]), Channel8(srgb[2])};
}

// Chromium keeps alpha in 8 bits when it paints: an alpha that rounds to 255 is opaque.
bool PaintsOpaque(double alpha) {
    return alpha * 255.0 >= 254.5;
}

// One argument of a colour function, after CSS Syntax's component values.
struct Arg {
    enum Kind : std::uint8_t { Number, Percentage, Angle, None, Comma, Slash, Ident } kind;
    double value = 0; // Angle: degrees
    std::string name; // Ident: lower case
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
class MathParser {
public:
    MathParser(std::span<const CssToken> tokens, std::size_t& at) : t_(tokens), i_(at) {}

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
        for (;;) {
            SkipWhitespace();
            const std::optional<Arg> arg = Sum(depth);
            if (!arg || (!args.empty() && arg->kind != args.front().kind)) {
                return std::nullopt;
            }
            args.push_back(*arg);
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
        Arg result = args.front();
        if (name == "calc") {
            return args.size() == 1 ? std::optional<Arg>(result) : std::nullopt;
        }
        if (name == "clamp") {
            if (args.size() != 3) {
                return std::nullopt;
            }
            result.value = std::max(args[0].value, std::min(args[1].value, args[2].value));
            return result;
        }
        for (const Arg& arg : args) {
            result.value = name == "min" ? std::min(result.value, arg.value)
                                         : std::max(result.value, arg.value);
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
};

// The arguments between a function token and its closing parenthesis (or the end of the tokens,
// which closes it). Nothing when an argument is no single number, percentage, angle, math
// function, ident, comma or slash, or when tokens follow the closing parenthesis.
std::optional<std::vector<Arg>> ArgumentsOf(std::span<const CssToken> tokens) {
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
            const std::optional<Arg> value = MathParser(tokens, i).TopLevel();
            if (!value) {
                return std::nullopt;
            }
            args.push_back(*value);
            continue; // the parser has moved past the function
        }
        case CssTokenKind::Ident:
            if (CssNameIs(token.value, "none")) {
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
    return std::clamp(value, -std::numeric_limits<double>::max(),
                      std::numeric_limits<double>::max());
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

struct Colour {
    Vector srgb; // gamma-encoded, not yet clipped
    double alpha;
};

// CSS Color 4, 5.1: rgb() and rgba().
std::optional<Colour> RgbFunction(const Components& k) {
    if (k.legacy) {
        const Arg::Kind kind = k.c[0].kind;
        if (kind == Arg::Angle || k.c[1].kind != kind || k.c[2].kind != kind) {
            return std::nullopt;
        }
    }
    Vector rgb;
    for (int i = 0; i < 3; ++i) {
        const Arg& a = k.c[i];
        if (a.kind == Arg::Angle) {
            return std::nullopt;
        }
        rgb[i] = a.kind == Arg::Percentage ? a.value / 100.0 : *NumberOf(a, 0) / 255.0;
    }
    const std::optional<double> alpha = AlphaOf(k.alpha);
    if (!alpha) {
        return std::nullopt;
    }
    return Colour{rgb, *alpha};
}

// hsl() and hwb(): a hue, then two values that are percentages (or plain numbers of percent).
std::optional<Colour> HueBased(const Components& k, bool hwb) {
    const std::optional<double> hue = HueOf(k.c[0]);
    if (!hue) {
        return std::nullopt;
    }
    double parts[2];
    for (int i = 0; i < 2; ++i) {
        const Arg& a = k.c[i + 1];
        if (a.kind == Arg::Angle || (k.legacy && a.kind != Arg::Percentage)) {
            return std::nullopt;
        }
        parts[i] = *NumberOf(a, 100.0) / 100.0;
    }
    const std::optional<double> alpha = AlphaOf(k.alpha);
    if (!alpha) {
        return std::nullopt;
    }
    if (hwb) {
        return Colour{
            SrgbFromHwb(*hue, std::clamp(parts[0], 0.0, 1.0), std::clamp(parts[1], 0.0, 1.0)),
            *alpha};
    }
    return Colour{SrgbFromHsl(*hue, std::max(parts[0], 0.0), parts[1]), *alpha};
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
    const double lightness = std::clamp(*l, 0.0, fullL);
    double a = *second;
    double b = *third;
    if (polar) {
        const double chroma = std::max(*second, 0.0);
        const double hue = *third * std::numbers::pi / 180.0;
        a = chroma * std::cos(hue);
        b = chroma * std::sin(hue);
    }
    if (ok) {
        return Colour{SrgbFromXyzD65(XyzD65FromOklab(lightness, a, b)), *alpha};
    }
    // Lab is D50: to sRGB by Skia's matrix, as Chromium does.
    return Colour{SrgbFromSkiaXyzD50(XyzD50FromLab(lightness, a, b)), *alpha};
}

// color(): a predefined space and three components, 100% being 1.
std::optional<Colour> Predefined(const std::vector<Arg>& args) {
    if (args.empty() || args[0].kind != Arg::Ident) {
        return std::nullopt;
    }
    const std::optional<Components> k =
        ComponentsOf(std::vector<Arg>(args.begin() + 1, args.end()), false);
    if (!k) {
        return std::nullopt;
    }
    Vector v;
    for (int i = 0; i < 3; ++i) {
        const std::optional<double> n = NumberOf(k->c[i], 1.0);
        if (!n) {
            return std::nullopt;
        }
        v[i] = *n;
    }
    const std::optional<double> alpha = AlphaOf(k->alpha);
    if (!alpha) {
        return std::nullopt;
    }
    const std::string& space = args[0].name;
    Vector xyz;
    if (space == "srgb") {
        return Colour{v, *alpha};
    } else if (space == "srgb-linear") {
        return Colour{{SrgbEncode(v[0]), SrgbEncode(v[1]), SrgbEncode(v[2])}, *alpha};
    } else if (space == "display-p3") {
        return Colour{SrgbFromSkiaXyzD50(Times(kSkiaP3ToXyzD50, Decoded(v, SrgbDecode))), *alpha};
    } else if (space == "a98-rgb") {
        return Colour{SrgbFromSkiaXyzD50(Times(kSkiaA98ToXyzD50, Decoded(v, A98Decode))), *alpha};
    } else if (space == "prophoto-rgb") {
        return Colour{SrgbFromSkiaXyzD50(Times(kSkiaProPhotoToXyzD50, Decoded(v, ProPhotoDecode))),
                      *alpha};
    } else if (space == "rec2020") {
        return Colour{SrgbFromSkiaXyzD50(Times(kSkiaRec2020ToXyzD50, Decoded(v, Rec2020Decode))),
                      *alpha};
    } else if (space == "xyz" || space == "xyz-d65") {
        xyz = v;
    } else if (space == "xyz-d50") {
        return Colour{SrgbFromSkiaXyzD50(v), *alpha};
    } else {
        return std::nullopt;
    }
    return Colour{SrgbFromXyzD65(xyz), *alpha};
}

std::optional<Colour> FunctionColour(std::string_view name, const std::vector<Arg>& args) {
    const std::string lower = Lowered(name);
    if (lower == "color") {
        return Predefined(args);
    }
    const bool legacyName = lower == "rgb" || lower == "rgba" || lower == "hsl" || lower == "hsla";
    const std::optional<Components> k = ComponentsOf(args, legacyName);
    if (!k) {
        return std::nullopt;
    }
    if (lower == "rgb" || lower == "rgba") {
        return RgbFunction(*k);
    }
    if (lower == "hsl" || lower == "hsla") {
        return HueBased(*k, false);
    }
    if (lower == "hwb") {
        return HueBased(*k, true);
    }
    constexpr std::pair<std::string_view, LabKind> kLabs[] = {{"lab", LabKind::Lab},
                                                              {"lch", LabKind::Lch},
                                                              {"oklab", LabKind::Oklab},
                                                              {"oklch", LabKind::Oklch}};
    for (const auto& [labName, kind] : kLabs) {
        if (lower == labName) {
            return LabBased(*k, kind);
        }
    }
    return std::nullopt;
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
    return Colour{{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0},
                  channels[3] / 255.0};
}

CssColourReading Verdict(const std::optional<Colour>& colour) {
    CssColourReading reading;
    if (!colour) {
        return reading;
    }
    reading.verdict =
        PaintsOpaque(colour->alpha) ? CssColourVerdict::Opaque : CssColourVerdict::SeeThrough;
    reading.colour = RgbOf(colour->srgb);
    return reading;
}

CssColourReading KeywordColour(std::string_view ident) {
    const std::string lower = Lowered(ident);
    CssColourReading reading;
    if (lower == "currentcolor") {
        reading.verdict = CssColourVerdict::CurrentColor;
        reading.keyword = lower;
    } else if (lower == "inherit" || lower == "initial" || lower == "unset" || lower == "revert" ||
               lower == "revert-layer") {
        reading.verdict = CssColourVerdict::WideKeyword;
        reading.keyword = lower;
    } else if (lower == "transparent" || lower == "highlight") {
        reading.verdict = CssColourVerdict::SeeThrough;
    } else if (const std::optional<Rgb> named = CssNamedColour(lower)) {
        reading.verdict = CssColourVerdict::Opaque;
        reading.colour = *named;
    } else {
        for (const auto& [name, colour] : kSystemColours) {
            if (name == lower) {
                reading.verdict = CssColourVerdict::Opaque;
                reading.colour = colour;
            }
        }
    }
    return reading;
}

} // namespace

CssColourReading ReadCssColour(std::span<const CssToken> value) {
    while (!value.empty() && value.front().kind == CssTokenKind::Whitespace) {
        value = value.subspan(1);
    }
    while (!value.empty() && value.back().kind == CssTokenKind::Whitespace) {
        value = value.first(value.size() - 1);
    }
    if (value.empty()) {
        return {};
    }
    const CssToken& first = value.front();
    if (first.kind == CssTokenKind::Function) {
        const std::optional<std::vector<Arg>> args = ArgumentsOf(value.subspan(1));
        return args ? Verdict(FunctionColour(first.value, *args)) : CssColourReading{};
    }
    if (value.size() != 1) {
        return {};
    }
    if (first.kind == CssTokenKind::Hash) {
        return Verdict(HexColour(first.value));
    }
    if (first.kind == CssTokenKind::Ident) {
        return KeywordColour(first.value);
    }
    return {};
}

CssColourReading ReadCssColour(std::string_view text) {
    const std::vector<CssToken> tokens = TokenizeCss(text);
    return ReadCssColour(std::span<const CssToken>(tokens));
}

std::optional<Rgb> OpaqueCssColour(std::string_view text) {
    const CssColourReading reading = ReadCssColour(text);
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
