/*
 * Lays out the printed patterns of one drawing screen. The level decides how many patterns there
 * are and how long each is, the type decides which sheet they come from and whether they form a
 * row or a column, and create() places them evenly about the centre of the content.
 */
#include "app/zavu/draw/scenePlay_screenMaker.hpp"

#include "engine/stage.hpp"

namespace app::drawing {
namespace {

/// The last digit of a frame's name.
enum class Length { alone = 1, full, medium, brief };

std::vector<Length> patternsOf(int level, int type)
{
    using enum Length;
    switch (level) {
    case 1:
        return {alone};
    case 2:
        return {full, medium, brief};
    case 3:
        // Level 3 shows four patterns, of which the first is the longest: type 1 gives full,
        // brief, brief, brief, the other types begin with medium.
        return {type == 1 ? full : medium, brief, brief, brief};
    default:
        return {};
    }
}

/// From one pattern's centre to the next: upright ones stand in a row, lying ones in a column.
Point spacingOf(int level, int type)
{
    const bool isUpright = type == 1 || type == 3 || type == 4;
    if (level == 2)
        return isUpright ? Point{250, 0} : Point{0, 200};
    return isUpright ? Point{200, 0} : Point{0, 150};
}

} // namespace

PatternScreen PatternScreen::create(Group& parent, int level, int type, bool backdrop)
{
    engine::Stage& stage = parent.stage();
    const std::string number = std::to_string(type);
    const Sheet sheet = stage.library.sheet("zavu/draw/scenePlayLinesType" + number + "_tp",
                                            "img/zavu/draw/tp_scenePlayLinesType" + number + ".png");
    auto& group = parent.add<Group>();
    if (backdrop)
        addBackdrop(group, _myColors.grisAlphaClaro);

    const std::vector<Length> patterns = patternsOf(level, type);
    const Point spacing = spacingOf(level, type);
    // Steps back by half the total span, so that the patterns are centred. Four patterns 200 apart
    // start 300 to the left and stand at -300, -100, 100 and 300; a single one stays in the
    // centre.
    Point at = stage.contentSize.center() - spacing * ((static_cast<double>(patterns.size()) - 1) / 2);
    for (const Length length : patterns) {
        // Type 4 with a medium length, for example, asks for the frame "line4_3".
        addImage(group, sheet["line" + number + "_" + std::to_string(static_cast<int>(length))], at);
        at = at + spacing;
    }
    return {group};
}

} // namespace app::drawing
