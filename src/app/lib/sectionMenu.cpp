/*
 * Lays out a section's menu from its Section data and turns touches on the strip into pages. The
 * tiles stand one `tileSpacing` apart; a finished swipe changes `page_`, and the strip then
 * scrolls to that tile. A tap on a tile goes through open(), to its scene or to the parental gate.
 */
#include "app/lib/sectionMenu.hpp"

#include "app/lib/helpers.hpp"

#include <algorithm>

namespace app {
namespace {

constexpr double snapTime = 100;
constexpr double tileGap = 100;

} // namespace

Section centredSection(const Layout& layout, const engine::SheetInfo& spacingSheet)
{
    const auto& frames = spacingSheet.getSheet().frames;
    // With H at 720 the strip is 530 high and starts at 95; tiles are centred at 265 and captions
    // at 515 from its top.
    const double height = layout.H * 2 / 3 + 50;
    return {.stripTop = (layout.H - height) / 2,
            .stripHeight = height,
            .tileY = height / 2,
            .captionY = height / 2 + 250,
            .tileSpacing = tileGap + (frames.empty() ? 0 : frames.front().size.width)};
}

void SectionMenu::create()
{
    addBackground(view(), "img/fillbackground.png");
    addImage(view(), section_.logo, top(10));
    if (section_.buttonsOverStrip)
        addStrip();
    addButton(view(), ui("btnHome"), {W / 20, H - 60},
              withClick([this] { enter(scenes::hub); }, section_.buttonsClick));
    addButton(view(), ui("btnLanguage"), {180, H - 60},
              withClick([this] { chooseLanguage(); }, section_.buttonsClick));
    if (!section_.buttonsOverStrip)
        addStrip();
}

void SectionMenu::show(Phase phase)
{
    app._lastScene = scenes::hub;
    if (phase == Phase::did && !section_.analyticsEvent.empty())
        app.analytics.logEvent(section_.analyticsEvent);
}

void SectionMenu::addStrip()
{
    Scroller& strip =
        addScroller(view(), {0, section_.stripTop, W, section_.stripHeight}, engine::Axis::horizontal);
    strip.locked = section_.locked;
    // The extra length lets the last tile reach the centre: three tiles 400 apart need W + 800. At
    // least one item is expected.
    strip.setContentLength(W + section_.tileSpacing * static_cast<double>(section_.items.size() - 1));
    strip.onScroll = [this, &strip](const Touch& touch) { turnPage(strip, touch); };

    double xPos = _centerX;
    // The handlers keep references to the items, so `section_.items` must not change while the
    // strip exists.
    for (const MenuItem& item : section_.items) {
        strip.makeTile(addButton(strip.content(), item.tile, {xPos, section_.tileY}, {}),
                       withClick([this, &item] { open(item); }));
        addText(strip.content(), firstToUpper(item.name),
                {.font = app._chalkboardBold,
                 .size = 40,
                 .color = section_.captionColor,
                 .maxWidth = item.tile.size.width},
                {xPos, section_.captionY});
        xPos += section_.tileSpacing;
    }
}

void SectionMenu::turnPage(Scroller& strip, const Touch& touch)
{
    // Only an ended touch changes the page; otherwise the strip returns to the old one. On page 1
    // a swipe to the right gives 0, which is clamped to 1. Page 3 at a spacing of 400 scrolls to
    // -800.
    if (touch.phase == TouchPhase::ended)
        page_ = std::clamp(page_ + swipeDirection(touch.start.x, touch.at.x, W), 1,
                           static_cast<int>(section_.items.size()));
    if (touch.isOver())
        strip.scrollTo(-(page_ - 1) * section_.tileSpacing, snapTime);
}

void SectionMenu::open(const MenuItem& item)
{
    if (section_.logsRoute)
        app.device.log.write(item.route);
    if (item.gateOption)
        openGate(*item.gateOption);
    else
        enterAfresh(item.route);
}

void SectionMenu::chooseLanguage()
{
    if (section_.isChoosersBackTarget)
        app._lastScene = name();
    enter(scenes::languageChooser);
}

} // namespace app
