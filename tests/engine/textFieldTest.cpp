/*
 * Drives a text field with taps, typing and editing keys, and checks its text, its caret and the
 * keyboard. The fixture puts a field 300 wide into a bare scene and taps inside it, so both tests
 * begin with the field taking input.
 */
#include "engine/widgets/textField.hpp"

#include "player.hpp"

namespace tests {
namespace {

using enum device::EditKey;

struct EmptyScene : engine::Scene {
    using Scene::view;
};

engine::Group& enterEmptyScene(Player& player)
{
    player.stage.scenes.define("empty", [] { return std::make_unique<EmptyScene>(); });
    player.enter("empty");
    return dynamic_cast<EmptyScene&>(*player.stage.scenes.current()).view();
}

class TextField : public Test {
protected:
    TextField()
    {
        field.place({100, 100, engine::anchors::left});
        player.tap(Point{390, 100});
    }

    void press(std::initializer_list<device::EditKey> keys)
    {
        for (const auto key : keys)
            player.press(key);
    }

    Player player;
    // Built after player, which its initializer uses, so the two must stay in this order.
    engine::TextField& field =
        enterEmptyScene(player).add<engine::TextField>(engine::Size{300, 60}, engine::TextStyle{});
};

TEST_F(TextField, EditsWholeCharactersAtTheCaretUntilItIsDone)
{
    press({backspace, forwardDelete, left, right});
    player.type("añ例😀");
    // Backspace takes 😀, the two lefts stop before ñ and forwardDelete takes that, which leaves
    // "a例" with the caret between.
    press({backspace, left, left, forwardDelete});
    player.type("é\xff");
    EXPECT_EQ(field.text(), "aé\uFFFD例");

    player.tap(Point{101, 100});
    player.type("<");
    player.tap(Point{390, 100});
    player.type(">");
    EXPECT_TRUE(player.fake.isKeyboardOpen());
    press({done, backspace});
    EXPECT_EQ(field.text(), "<aé\uFFFD例>");
    EXPECT_FALSE(player.fake.isKeyboardOpen());
    EXPECT_FALSE(player.sees("rect"));
}

TEST_F(TextField, SlidesALongTextSoThatTheCaretStaysInTheBox)
{
    player.type(std::string(60, 'm'));
    EXPECT_NEAR(player.find("rect").bounds().right(), 400, 0.01);
    press({backspace});
    EXPECT_NEAR(player.find(field.text()).bounds().right(), 398, 0.1);
    // One press more than the 59 characters left, so the last one finds the caret already at the
    // start.
    for (int i = 0; i < 60; ++i)
        press({left});
    EXPECT_NEAR(player.find("rect").bounds().x, 100, 0.01);
    EXPECT_NEAR(player.find(field.text()).bounds().x, 100, 0.01);
}

} // namespace
} // namespace tests
