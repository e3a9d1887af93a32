#pragma once

#include "app/lib/screen.hpp"

namespace app::story {

/// The story maker's text table.
inline constexpr auto _txt = "story/shake/main_i18n";

inline constexpr auto stageScene = "story/shake/sceneStory";
inline constexpr auto resultScene = "story/shake/sceneYourstory";
inline constexpr auto introOverlay = "story/shake/sceneIntro";
/// In the settings document.
inline constexpr auto introFlag = "story/shake/introDontShowAgain";

/// A white page of the story maker, under its banner.
class StoryScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// A frame of the story maker's main sheet.
    Picture mainFrame(const std::string& name) const;

    void addPage();
    /// At the height that suits the device.
    void addPhrase();
    void addPhrase(double dy);
    /// Home, language and, where the store allows it, more apps.
    void addCornerButtons();
};

} // namespace app::story
