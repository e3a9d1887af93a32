#pragma once

#include "app/app.hpp"
#include "app/lib/ui.hpp"

namespace app {

/// What one activity's help overlay has of its own. Every point is a centre, unless its place says otherwise.
struct HelpOverlay {
    struct Label {
        /// In the overlay's text table.
        std::string key;
        Point at;
        TextStyle style;
    };
    struct Bar {
        Point at;
        Size size;
        double cornerRadius;
        Color color;
        Label label;
    };
    struct Piece {
        std::string frame;
        Point at;
        double rotation = 0;
        bool mirrored = false;
    };
    struct Hint {
        Piece cloud;
        Label label;
        Piece arrow;
    };
    enum class Stacking {
        /// All clouds, all arrows, all their texts, and then the bars.
        hintsUnderBars,
        /// The bars, and then each hint's cloud, text and arrow.
        hintsOverBars,
    };

    std::string sheetModule;
    std::string sheetImage;
    std::string texts;
    /// The key of the settings document that the checkbox sets.
    std::string dontShowAgainFlag;
    std::string analyticsEvent;
    Bar closeBar;
    Bar checkboxBar;
    Place checkbox;
    std::vector<Hint> hints;
    Stacking stacking;
};

/// `describe` is called at each showing, since the fonts are not chosen yet when scenes are defined.
void defineHelpOverlay(App& app, const std::string& scene, HelpOverlay (*describe)(const App&));

} // namespace app
