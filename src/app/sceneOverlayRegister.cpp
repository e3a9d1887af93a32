// The e-mail sign-up and its thank-you note.

#include "app/lib/helpers.hpp"
#include "app/lib/prompt.hpp"
#include "engine/widgets/textField.hpp"

namespace app {
namespace {

// Both the definition and the answer handler use this name, so they cannot drift apart.
constexpr auto thankYouNote = "sceneOverlayRegisterOK";
constexpr double buttonWidth = 200;
// The rocket starts half of this, 215, to the left of the centre and ends 215 to the right.
constexpr double flightLength = 430;
constexpr double flightTime = 5500;

// Takes the app and not the overlay, because send() hides the sign-up without waiting for the
// answer. Success shows the thank-you note. A network failure and a refusal differ only in the log
// line, and both clear the registered flag.
void onAnswer(App& app, const device::Answer& answer)
{
    app.device.log.write(answer.text);
    if (answer.isSuccess()) {
        app.stage.scenes.showOverlay(thankYouNote);
        return;
    }
    app.device.log.write(answer.failed() ? "Network error!"
                                         : "Sign-up refused with status " + std::to_string(answer.status));
    // The address is lost, so the hub must ask for it again.
    app._myData.setFlag("register/registered", false);
    app._myData.save();
}

// The count is turned into text and then quoted, so a count of 2 is sent as "times":"2" and not as
// a number. Each value goes through toJsonString(), since a typed quote mark would otherwise end
// the string early.
void postAddress(App& app, const std::string& address)
{
    const std::string times = std::to_string(app._myData.counter("register/timesUserDenied"));
    const std::string body = "{\"appId\":" + toJsonString(app.device.info.packageName) +
                             ",\"email\":" + toJsonString(address) + ",\"times\":" + toJsonString(times) +
                             "}";
    // std::ref hands the handler the app itself, where binding it plainly would try to copy it.
    app.device.network.send({"POST", app.device.config.text("maker/server") + "/api/users/email", body},
                            curry1(onAnswer, std::ref(app)));
}

/// The night sky that both overlays stand on. Their texts are in the device's language.
class RocketPrompt : public Prompt {
public:
    using Prompt::Prompt;

protected:
    // Adds the panel too, so it has to run before anything else is put on the overlay, or the sky
    // would cover it.
    void addSky()
    {
        const Sheet sheet =
            loadSheet("sceneOverlayRegister_tp", "img/popupOverlayRegister/tp_popupOverlayRegister.png");
        addPanel(_myColors.lilaOscuro);
        addImage(view(), sheet["estrellas"], {_centerX, panel.bottom() - 10, anchors::bottom});
        addImage(view(), sheet["cohete"], {_centerX - flightLength / 2, panel.bottom() - 72})
            .animate({.time = flightTime, .x = _centerX + flightLength / 2});
    }

    void addMessage(const std::string& key, double y, double maxHeight)
    {
        addText(view(), text(key),
                {.font = app._chalkboardBold,
                 .size = 35,
                 .color = _myColors.blanco,
                 .width = panel.width - 100,
                 .maxHeight = maxHeight},
                {_centerX, y});
    }

    std::string text(const std::string& key) const
    {
        return app.text("sceneOverlayRegister_i18n", key, app._language);
    }
};

// Asks for an address and ends in one of two ways: send() marks the user as registered and posts
// the address, and refuse() counts the refusal. Both save the data and hide the overlay.
class SignUp : public RocketPrompt {
public:
    using RocketPrompt::RocketPrompt;

private:
    void create() override
    {
        addSky();
        addMessage("header", panel.y + 92, 150);
        addField(center(0, -35));
        addTextButton(text("sendButton"), buttonWidth, _myColors.turquesaOscuro, center(-115, 50),
                      withClick([this] { send(); }));
        addTextButton(text("laterButton"), buttonWidth, _myColors.lila, center(115, 50),
                      withClick([this] { refuse(); }));
        // A tap on the view itself closes the keyboard, which may cover the buttons.
        view().onTap = [this] { app.hideKeyboard(); };
    }

    void addField(Point place)
    {
        const Size box{panel.width - 60, 76};
        addRect(view(), box, _myColors.blanco, place, 20);
        const Text& label = addText(view(), "Email:", {app._chalkboard, 30, _myColors.lilaOscuro},
                                    {place.x - box.width / 2 + 20, place.y, anchors::left});

        // The input begins 12 past the measured end of the label and stops 20 short of the box's
        // right edge, so a longer label or another font shortens the field and does not overlap
        // it.
        const Point start{label.x + label.size().width + 12, place.y};
        const Point end{place.x + box.width / 2 - 20, place.y};
        view().add<engine::Line>(start + Point{0, 22}, end + Point{0, 22}, 2, _myColors.gris);
        // The view holds the field, and this pointer only lets send() read it. It is null until
        // create() has run.
        field_ = &view().add<engine::TextField>(Size{end.x - start.x, box.height},
                                                TextStyle{app._chalkboard, 30, _myColors.grisOscuro});
        field_->place({start, anchors::left});
    }

    void send()
    {
        app.hideKeyboard();
        // Set before posting, because a failed answer clears the flag again. Set afterwards, it
        // could overwrite that result and the hub would not ask again.
        app._myData.setFlag("register/registered", true);
        postAddress(app, field_->text());
        app._myData.save();
        hideOverlay();
    }

    void refuse()
    {
        // Only a user who is not registered is counted, and the count goes out with a later
        // sign-up.
        if (app._myData.isFalse("register/registered"))
            app._myData.increment("register/timesUserDenied");
        app._myData.save();
        hideOverlay();
    }

    engine::TextField* field_ = nullptr;
};

// Opened by onAnswer() after a successful post. It shares the sky with the sign-up and has a
// single button, which hides it.
class ThankYouNote : public RocketPrompt {
public:
    using RocketPrompt::RocketPrompt;

private:
    void create() override
    {
        addSky();
        addMessage("success", _centerY - 110, 230);
        addTextButton("Ok", buttonWidth, _myColors.turquesaOscuro, center(0, 50), [this] { hideOverlay(); });
    }
};

} // namespace

// The note has to be defined along with the sign-up, since onAnswer() opens it by name.
void defineSignUp(App& app)
{
    app.define<SignUp>(scenes::signUp);
    app.define<ThankYouNote>(thankYouNote);
}

} // namespace app
