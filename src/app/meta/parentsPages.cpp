// The two pages that present the app to parents: what it is, and how it works.

#include "app/lib/screen.hpp"
#include "app/lib/textColumn.hpp"

namespace app {
namespace {

// What tells one page from the other. The strings name text keys or frames of the sheet that both
// pages load.
struct PageLayout {
    const char* texts;
    std::vector<const char*> paragraphs;
    /// By how much the column, and its texts, are narrower than the screen.
    double columnInset;
    double textInset;
    const char* owl;
    double owlFromCenter;
    /// At the left edge, above the column; null for none.
    const char* cornerPicture;
    /// One under the other, to the right of the texts.
    std::vector<const char*> columnPictures;
};

// The surroundings are built in create(), but the column of texts exists only from the end of
// show() to the start of hide(). Each showing therefore looks the texts up again and starts with a
// new column.
class ParentsPage : public Screen {
public:
    ParentsPage(App& app, PageLayout page) : Screen(app), page_(std::move(page)) {}

private:
    void create() override
    {
        addBackground(view(), "img/fillbackground.png");
        // The paper is W - 100 wide on either page, so texts of W - 500 and W - 400 leave 200 and
        // 150 of it free at each side.
        addColumnPaper(view(), app, W - 100);
        addImage(view(), sheet_["logo"], top(15));
        // The owl's bottom lies one unit below the paper's top edge, so the two overlap.
        addImage(view(), sheet_[page_.owl],
                 {_centerX + page_.owlFromCenter, TextColumn::top + 1, anchors::bottom});
        if (page_.cornerPicture != nullptr)
            addImage(view(), sheet_[page_.cornerPicture], topLeft(40, 25));
        addButton(view(), ui("btnHome"), bottomLeft(10, 10), withClick([this] { enter(scenes::hub); }));
        addButton(view(), ui("btnLanguage"), bottomLeft(120, 10),
                  withClick([this] { enter(scenes::languageChooser); }));
    }

    void show(Phase phase) override
    {
        app._lastScene = scenes::hub;
        if (phase == Phase::did)
            fillColumn();
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::will)
            column_.remove();
    }

    void fillColumn()
    {
        column_ = view().add<TextColumn>(app, W - page_.columnInset, W - page_.textInset);
        column_->append(app.text(page_.texts, "titulo"), app._helveticaBold, 30, 20);
        // The exchange gives 10 for the first paragraph and 30 for the others: after a title that
        // ends at 56, paragraphs 100 high start at 66 and 196.
        double gap = 10;
        for (const char* key : page_.paragraphs)
            column_->append(app.text(page_.texts, key), app._helvetica, 24, std::exchange(gap, 30));

        // Pictures go at 150, 248 and 346 in the column's content. The page that has them uses a
        // column as wide as the screen, whose texts end at W - 200, so these places lie 75 to the
        // right of that edge.
        Point place{W - 125, 150};
        for (const char* frame : page_.columnPictures) {
            column_->addPicture(sheet_[frame], place);
            place.y += 98;
        }
    }

    const PageLayout page_;
    const Sheet sheet_ = loadSheet("meta/sceneHowitworks_tp", "img/tp_howitworks.png");
    Handle<TextColumn> column_;
};

} // namespace

void defineParentsPages(App& app)
{
    app.define<ParentsPage>(scenes::information, PageLayout{.texts = "meta/sceneInformation_i18n",
                                                            .paragraphs = {"text"},
                                                            .columnInset = 100,
                                                            .textInset = 500,
                                                            .owl = "redOwl",
                                                            .owlFromCenter = 300,
                                                            .cornerPicture = "questions"});
    // With no inset the column is wider than the paper and spans the screen. No corner picture is
    // named, so that pointer stays null.
    app.define<ParentsPage>(scenes::howItWorks,
                            PageLayout{.texts = "meta/sceneHowitworks_i18n",
                                       .paragraphs = {"text", "zavu", "flashcards", "story"},
                                       .columnInset = 0,
                                       .textInset = 400,
                                       .owl = "greenOwl",
                                       .owlFromCenter = -300,
                                       .columnPictures = {"1-howitworks", "2-howitworks", "3-howitworks"}});
}

} // namespace app
