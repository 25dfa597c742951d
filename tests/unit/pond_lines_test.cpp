// The pond picture's fishing lines must make the task solvable: each line leads from its rod to the catch
// that the answer key names, tangles with the others, and never touches the perch, which nobody caught.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace {

struct Point {
    double x;
    double y;
};

using Polyline = std::vector<Point>;

struct Rect {
    double left;
    double top;
    double width;
    double height;
};

std::string readPicture()
{
    // QUIZ_ASSETS_DIR must be a string literal, since it is joined to the file name at compile
    // time.
    std::ifstream in(QUIZ_ASSETS_DIR "/pond-picture.svg");
    if (!in)
        throw std::runtime_error("cannot open " QUIZ_ASSETS_DIR "/pond-picture.svg");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The opening tag of the element carrying id="id", or an empty string.
std::string tagWithId(const std::string &svg, const std::string &id)
{
    // The blank before id keeps an attribute whose name merely ends in id from matching.
    const auto at = svg.find(" id=\"" + id + "\"");
    if (at == std::string::npos)
        return {};
    // Searches back from the id to the bracket that opens its tag, so the id may stand anywhere
    // among the attributes.
    const auto open = svg.rfind('<', at);
    const auto close = svg.find('>', at);
    return svg.substr(open, close - open + 1);
}

std::string attribute(const std::string &tag, const std::string &name)
{
    // The leading blank matters most for the path data: a search for d=" alone would also hit
    // id=".
    const std::string key = " " + name + "=\"";
    const auto at = tag.find(key);
    if (at == std::string::npos)
        throw std::runtime_error("no " + name + " in " + tag);
    const auto begin = at + key.size();
    return tag.substr(begin, tag.find('"', begin) - begin);
}

double number(const std::string &tag, const std::string &name) { return std::stod(attribute(tag, name)); }

// Flattens path data made of absolute M, L, C and Q commands; anything else is an error.
Polyline flattenPath(const std::string &d)
{
    // Works in two passes: the text is first cut into letters and numbers, then each command takes
    // as many numbers as it needs.
    std::vector<std::variant<char, double>> tokens;
    for (const char *p = d.c_str(); *p;) {
        if (std::isspace(static_cast<unsigned char>(*p)) || *p == ',') {
            ++p;
        } else if (std::isalpha(static_cast<unsigned char>(*p))) {
            tokens.emplace_back(*p++);
        } else {
            char *end = nullptr;
            // strtod stops where a number ends, so "10-5" is read as 10 and -5 without a
            // separator.
            tokens.emplace_back(std::strtod(p, &end));
            // Nothing was consumed; going on would loop for ever on the same character.
            if (end == p)
                throw std::runtime_error("bad path data: " + d);
            p = end;
        }
    }
    constexpr int steps = 16;
    Polyline points;
    char command = 0;
    for (std::size_t i = 0; i < tokens.size();) {
        // Without a new letter the last command stays in force, so further numbers repeat it. Data
        // that starts with a number leaves the command at 0, which is refused below.
        if (std::holds_alternative<char>(tokens[i]))
            command = std::get<char>(tokens[i++]);
        const std::map<char, std::size_t> arity{{'M', 2}, {'L', 2}, {'Q', 4}, {'C', 6}};
        if (!arity.contains(command))
            throw std::runtime_error(std::string("unsupported path command ") + command);
        std::vector<double> v;
        for (std::size_t k = 0; k < arity.at(command); ++k, ++i) {
            if (i >= tokens.size() || !std::holds_alternative<double>(tokens[i]))
                throw std::runtime_error("too few numbers in path data: " + d);
            v.push_back(std::get<double>(tokens[i]));
        }
        if (command == 'M' || command == 'L') {
            // A second M would lift the pen, and joining the parts would invent a segment that is
            // not drawn.
            if (command == 'M' && !points.empty())
                throw std::runtime_error("a fishing line must be one unbroken stroke");
            points.push_back({v[0], v[1]});
            // In SVG, pairs that follow an M without a letter are lines, so "M 0 0 5 5" draws to
            // (5, 5).
            command = 'L';
            continue;
        }
        if (points.empty())
            throw std::runtime_error("path data must start with M");
        // A copy, because the loop adds points and may move the vector's storage.
        const Point p0 = points.back();
        // Begins at 1 as the start point is already in the list; at the last step t is 1 and u is
        // 0, which gives the end point itself. For the curve from (30, 20) by (40, 20) to (40,
        // 30), the middle step gives (37.5, 22.5).
        for (int s = 1; s <= steps; ++s) {
            const double t = double(s) / steps, u = 1 - t;
            if (command == 'Q')
                points.push_back(
                    {u * u * p0.x + 2 * u * t * v[0] + t * t * v[2], u * u * p0.y + 2 * u * t * v[1] + t * t * v[3]});
            else
                points.push_back({u * u * u * p0.x + 3 * u * u * t * v[0] + 3 * u * t * t * v[2] + t * t * t * v[4],
                                  u * u * u * p0.y + 3 * u * u * t * v[1] + 3 * u * t * t * v[3] + t * t * t * v[5]});
        }
    }
    return points;
}

// The sign tells on which side of the line from o to a the point b lies; 0 means on the line.
double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// True only when the segments cross at one point inside both; touching or overlapping is no crossing.
bool properlyCross(Point a, Point b, Point c, Point d)
{
    // Each segment must have its ends on opposite sides of the other. For (0,0)-(10,10) and
    // (0,10)-(10,0) the values are -100, 100, 100 and -100, a crossing. An end on the other line
    // gives 0 and fails the strict comparisons.
    const double d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool linesCross(const Polyline &a, const Polyline &b)
{
    // Written as i + 1 < size so that an empty line or a single point simply has no segments;
    // size() - 1 would wrap round on an empty one.
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = 0; j + 1 < b.size(); ++j)
            if (properlyCross(a[i], a[i + 1], b[j], b[j + 1]))
                return true;
    return false;
}

bool crossesItself(const Polyline &a)
{
    for (std::size_t i = 0; i + 1 < a.size(); ++i)
        for (std::size_t j = i + 2; j + 1 < a.size(); ++j)
            if (properlyCross(a[i], a[i + 1], a[j], a[j + 1]))
                return true;
    return false;
}

double distanceToRect(Point p, const Rect &r)
{
    // Zero while the point is between the two edges, otherwise the distance to the nearer one:
    // with edges at 0 and 10, 13 gives 3.
    const double dx = std::max({r.left - p.x, 0.0, p.x - (r.left + r.width)});
    const double dy = std::max({r.top - p.y, 0.0, p.y - (r.top + r.height)});
    return std::hypot(dx, dy);
}

// A number label of the task page, from the layout's twips into the picture's own pixels.
Rect labelInPicture(double left, double top, double width, double height)
{
    constexpr double imageLeft = 840, imageTop = 1800;
    // The picture covers 10215 by 6975 twips and is 1975 by 1632 pixels, so the two directions
    // scale differently. The pike's label at (5160, 7800) comes to about (835, 1404), 72.5 wide
    // and 59.7 high; sizes are scaled but not shifted.
    constexpr double across = 1975.0 / 10215, down = 1632.0 / 6975;
    return {(left - imageLeft) * across, (top - imageTop) * down, width * across, height * down};
}

const std::map<std::string, Rect> catchLabels{
    {"perch", labelInPicture(4560, 4080, 375, 255)},      // "1"
    {"small fish", labelInPicture(4320, 5400, 375, 255)}, // "2"
    {"pike", labelInPicture(5160, 7800, 375, 255)},       // "3"
    {"boot", labelInPicture(6480, 6360, 375, 255)},       // "4"
};

// line and rod are element ids in the picture; catchName must be a key of catchLabels, or at()
// throws.
struct FishingLine {
    std::string line;
    std::string rod;
    std::string catchName;
};

// GoogleTest finds this by the argument's type, so it has to stay in the same namespace; failures
// then show the line's id.
void PrintTo(const FishingLine &line, std::ostream *out) { *out << line.line; }

const std::vector<FishingLine> fishingLines{
    {"line-old-woman", "rod-old-woman", "boot"},
    {"line-crocodile", "rod-crocodile", "small fish"},
    {"line-big-ears", "rod-big-ears", "pike"},
};

const std::string &picture()
{
    // Read at the first call and kept, so a picture that cannot be opened fails inside a test and
    // not while the program is loading.
    static const std::string svg = readPicture();
    return svg;
}

Polyline lineNamed(const std::string &id)
{
    const auto tag = tagWithId(picture(), id);
    if (tag.empty())
        throw std::runtime_error("no element " + id);
    return flattenPath(attribute(tag, "d"));
}

class PondLine : public testing::TestWithParam<FishingLine> {};

TEST_P(PondLine, StartsAtTheTipOfItsRod)
{
    const auto rod = tagWithId(picture(), GetParam().rod);
    ASSERT_FALSE(rod.empty()) << "no element " << GetParam().rod;
    // The rod is drawn as a line whose second end is the tip, so its two ends must not be swapped
    // in the picture.
    const Point tip{number(rod, "x2"), number(rod, "y2")};
    const Point start = lineNamed(GetParam().line).front();
    EXPECT_LE(std::hypot(start.x - tip.x, start.y - tip.y), 2.0)
        << "starts at (" << start.x << ", " << start.y << "), the rod's tip is at (" << tip.x << ", " << tip.y << ")";
}

TEST_P(PondLine, EndsAtTheCatchOfTheAnswerKey)
{
    const Point end = lineNamed(GetParam().line).back();
    // Measured in picture pixels from the label's edge; an end inside the label has distance 0.
    EXPECT_LE(distanceToRect(end, catchLabels.at(GetParam().catchName)), 60.0)
        << "ends at (" << end.x << ", " << end.y << "), away from the " << GetParam().catchName << "'s label";
}

TEST_P(PondLine, CrossesBothOtherLinesAndItself)
{
    const auto line = lineNamed(GetParam().line);
    for (const auto &other : fishingLines) {
        if (other.line != GetParam().line) {
            EXPECT_TRUE(linesCross(line, lineNamed(other.line))) << "never crosses " << other.line;
        }
    }
    EXPECT_TRUE(crossesItself(line));
}

TEST_P(PondLine, KeepsClearOfThePerch)
{
    const auto body = tagWithId(picture(), "perch-body");
    ASSERT_FALSE(body.empty()) << "no element perch-body";
    constexpr double margin = 40;
    const double cx = number(body, "cx"), cy = number(body, "cy");
    // Dividing by the widened radii turns the ellipse into a circle of radius 1, so a result above
    // 1 is outside it. With rx at 100, a point 140 to the right of the centre gives exactly 1 and
    // fails.
    const double rx = number(body, "rx") + margin, ry = number(body, "ry") + margin;
    for (const auto &p : lineNamed(GetParam().line))
        ASSERT_GT(std::hypot((p.x - cx) / rx, (p.y - cy) / ry), 1.0)
            << "passes the perch at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(PondPicture, PondLine, testing::ValuesIn(fishingLines),
                         [](const testing::TestParamInfo<FishingLine> &info) {
                             // Drops "line-" and replaces the dashes, which test names may not
                             // contain: "line-old-woman" becomes "old_woman".
                             auto name = info.param.line.substr(5);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// Adjacent pieces of one line share an end point; counting that as a crossing would make the self-crossing check
// pass for any line at all.
TEST(PondLineGeometry, OnlyATrueCrossingCounts)
{
    struct Case {
        Point a, b, c, d;
        bool crosses;
    };
    // One pair that crosses and four that come close in different ways, so that a comparison
    // loosened to accept zero would show up.
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true}, // an X
        {{0, 0}, {10, 0}, {10, 0}, {20, 5}, false}, // pieces joined end to end
        {{0, 0}, {10, 0}, {5, 0}, {5, 8}, false},   // a T, touching only
        {{0, 0}, {10, 0}, {4, 0}, {14, 0}, false},  // running along each other
        {{0, 0}, {10, 0}, {0, 3}, {10, 4}, false},  // side by side
    };
    for (const auto &c : cases)
        EXPECT_EQ(properlyCross(c.a, c.b, c.c, c.d), c.crosses)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ") vs (" << c.c.x << "," << c.c.y
            << ")-(" << c.d.x << "," << c.d.y << ")";
}

TEST(PondLineGeometry, PathsFlattenThroughTheirEndPoints)
{
    const auto points = flattenPath("M 10 20 L 30 20 Q 40 20 40 30 C 40 50 60 50 60 30");
    // M and L give a point each and each curve its 16 steps. The Q curve therefore fills places 2
    // to 17, and place 17 is its end point.
    ASSERT_EQ(points.size(), 2u + 16 + 16);
    EXPECT_DOUBLE_EQ(points.front().x, 10);
    EXPECT_DOUBLE_EQ(points[1].x, 30);
    EXPECT_DOUBLE_EQ(points[17].x, 40);
    EXPECT_DOUBLE_EQ(points[17].y, 30);
    EXPECT_DOUBLE_EQ(points.back().x, 60);
    EXPECT_DOUBLE_EQ(points.back().y, 30);
    // A small letter means relative coordinates in SVG; reading it as absolute would bend the line
    // without notice, so it has to throw.
    EXPECT_THROW(flattenPath("M 0 0 l 10 10"), std::runtime_error);
}

} // namespace
