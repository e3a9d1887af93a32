#pragma once

#include "app/lib/screen.hpp"

namespace app {

struct MenuItem {
    std::string id;
    /// The scene that it enters afresh, or a keyword if it has a gate option.
    std::string route;
    /// Its caption in the current language.
    std::string name;
    Picture tile;
    /// Set for an entry that leads out of the app.
    std::optional<Parameter> gateOption;
};

/// What one section's menu has of its own.
struct Section {
    Picture logo;
    std::vector<MenuItem> items;
    Color captionColor;

    /// The strip's top edge and height; it is as wide as the screen.
    double stripTop = 0;
    double stripHeight = 0;
    /// The centres of tiles and captions, from the strip's top edge.
    double tileY = 0;
    double captionY = 0;
    double tileSpacing = 0;
    /// Dragging does not move the strip.
    bool locked = false;
    /// For a strip that reaches down to Home and the language button.
    bool buttonsOverStrip = false;

    /// Home and the language button play the click.
    bool buttonsClick = true;
    /// The back key in the language chooser leads back here, not to the hub.
    bool isChoosersBackTarget = false;
    bool logsRoute = false;
    /// Empty for none.
    std::string analyticsEvent = "Screen: Redu";
};

/// A section whose strip stands in the middle of the screen, with tiles spaced by a sheet's first frame.
Section centredSection(const Layout& layout, const engine::SheetInfo& spacingSheet);

/// A logo over a paged strip of tiles. It is built anew at every entry, so it always opens at the first.
class SectionMenu : public Screen {
public:
    SectionMenu(App& app, Section (*describe)(App&)) : Screen(app), section_(describe(app)) {}

private:
    void create() override;
    void show(Phase phase) override;
    void hide(Phase /*phase*/) override { removeSelf(); }

    void addStrip();
    void turnPage(Scroller& strip, const Touch& touch);
    void open(const MenuItem& item);
    void chooseLanguage();

    Section section_;
    int page_ = 1;
};

} // namespace app
