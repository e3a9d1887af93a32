#include "app/lib/helpers.hpp"
#include "app/lib/screen.hpp"
#include "app/lib/textColumn.hpp"

#include <algorithm>
#include <array>

namespace app {
namespace {

constexpr std::array<std::string_view, 4> gameTextModules{
    "zavu/count/txtPedagogicalInfo", "zavu/draw/txtPedagogicalInfo", "zavu/puzzle/txtPedagogicalInfo",
    "zavu/memory/txtPedagogicalInfo"};
constexpr auto headings = "infoPedagogical_i18n";
constexpr double fontSize = 28;

class GameInformation : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        const std::string txtPath = parameter<std::string>("txtPath").value_or("");
        if (std::ranges::find(gameTextModules, txtPath) != gameTextModules.end())
            txtPath_ = txtPath;
        else
            app.device.log.write("No game texts at \"" + txtPath + "\"");

        addBackground(view(), "img/fillbackground.png");
        addColumnPaper(view(), app, columnWidth());
        addImage(view(), sheet_["logo"], top(15));
        addImage(view(), sheet_["greenOwl-educational"],
                 {_centerX + 300, TextColumn::top + 1, anchors::bottom});
        addButton(view(), ui("btnBackRed"), bottomLeft(10, 10), withClick([this] { returnToGame(); }));
    }

    void show(Phase phase) override
    {
        app._lastScene = stage.scenes.previousName();
        if (phase == Phase::did)
            fillColumn();
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::did)
            removeSelf();
    }

    double columnWidth() const { return W - 100; }

    void fillColumn()
    {
        auto& column = view().add<TextColumn>(app, columnWidth(), W - 350);
        const auto addSection = [&](const char* key, std::string heading, const char* picture, double gap) {
            const Rect line = column.append(std::move(heading), app._helveticaBold, fontSize, gap);
            column.addPicture(sheet_[picture], {line.x - 62, line.center().y});
            if (txtPath_)
                column.append(app.text(*txtPath_, key), app._helvetica, fontSize, 6);
        };
        addSection("pedagogia", allToUpper(app.text(headings, "pedagogia")), "glasses", 24);
        addSection("whatElse", app.text(headings, "whatElse"), "book", 60);
    }

    void returnToGame()
    {
        const std::string game = stage.scenes.previousName();
        // The drawing game starts over by itself whenever it is shown.
        if (game == scenes::draw)
            enter(game);
        else
            enterAfresh(game);
    }

    const Sheet sheet_ = loadSheet("educationalInfo_tp", "img/tp_educationalInfo.png");
    std::optional<std::string> txtPath_;
};

} // namespace

void defineGameInformation(App& app)
{
    app.define<GameInformation>(scenes::gameInformation);
}

} // namespace app
