/*
 * Runs a game in which items bounce about, can be dragged and react when they meet. A tap on the
 * background or a refresh calls bringIn, which draws an id, makes room, creates the item and wires
 * its touches to drag and its contacts to collide. The level decides how many items fit and
 * whether a drag leaves a trail. items_ holds plain pointers, so an item has to leave the scene
 * and the list together, as removeOldest does.
 */
#include "app/lib/gameControls.hpp"
#include "app/lib/screen.hpp"
#include "app/zavu/boing/item.hpp"
#include "app/zavu/boing/sounds.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

using boing::Item;
using engine::ContactPhase;

constexpr int itemsPerSet = 4;
constexpr int trailReach = 100;
constexpr double trailTime = 500;

class CoordinationGame : public Screen {
public:
    using Screen::Screen;

private:
    void create() override
    {
        // The item set comes from the menu. It must be known before the sounds are made, and both
        // before refresh brings in the first item.
        itemType_ = parameter<std::string>("itemType").value_or("animals");
        sounds_.emplace(app, itemType_);

        addBackground(view(), "img/fillbackground.png").onTouch = [this](const Touch& touch) {
            if (touch.phase == TouchPhase::ended)
                bringIn(touch.at);
            return true;
        };
        addControls();
        itemsLayer_ = &view().add<engine::World>();
        itemsLayer_->enclose(Rect::of(stage.contentSize));
        trailLayer_ = &view().add<Group>();
        refresh();
    }

    void show(Phase phase) override
    {
        if (phase == Phase::did)
            app._lastScene = scenes::boingMenu;
    }

    void hide(Phase phase) override
    {
        if (phase == Phase::will)
            return;
        // A drag cut short by leaving may never report its end, and its loops would otherwise play
        // on.
        stage.mixer.stopAll();
        removeSelf();
    }

    void addControls()
    {
        addButton(view(), ui("btnBackRed"), bottomLeft(10, 10), [this] {
            enter(scenes::boingMenu);
        }).scaleTo({83, 83});

        auto& soundSwitch =
            view().add<engine::Checkbox>(Size{95, 95}, shapes_["sound-off"], shapes_["sound-on"]);
        soundSwitch.place(topLeft(10, 10));
        soundSwitch.setOn(true);
        soundSwitch.onToggle = [this](bool on) { sounds_->setSwitch(on); };

        const Sheet buttons = loadSheet("zavu/boing/scenePlay_tp", "img/zavu/boing/tp_scenePlay.png");
        levelButtons_ = &view().add<LevelButtons>(buttons, buttons["owlLevel"], [this](int level) {
            // exchange stores the new level and returns the old one, so refresh already sees the
            // new level, and a tap on the current level changes nothing.
            if (std::exchange(level_, level) != level)
                refresh();
        });
    }

    void refresh() override
    {
        while (!items_.empty())
            removeOldest();
        bringIn(center(0, -200));
        levelButtons_->mark(level_);
    }

    // Levels 1 and 2 hold one item and level 3 holds two; levels 2 and 3 leave a trail.
    std::size_t maximum() const { return level_ == 3 ? 2 : 1; }
    bool leavesTrail() const { return level_ >= 2; }

    // Draws until the id is not in play. This ends because at most two of the four ids are taken;
    // a maximum of four or more would make it loop forever.
    int drawNewId()
    {
        int id = 0;
        do {
            id = stage.random.between(1, itemsPerSet);
        } while (std::ranges::count(items_, id, &Item::itemId) > 0);
        return id;
    }

    void bringIn(Point at)
    {
        // Drawn before the oldest item goes, so the newcomer always differs from the one it
        // replaces.
        const int id = drawNewId();
        if (items_.size() >= maximum())
            removeOldest();

        const Sheet sheet =
            loadSheet("zavu/boing/" + itemType_ + "_tp", "img/zavu/boing/tp_" + itemType_ + ".png");
        Item& item = itemsLayer_->add<Item>(*itemsLayer_, sheet, itemType_, id, at);
        item.onTouch = [this, &item](const Touch& touch) {
            drag(item, touch);
            return true;
        };
        item.body.onCollision = [this, &item](ContactPhase phase, engine::Node* other) {
            collide(item, phase, other);
        };
        items_.push_back(&item);
        sounds_->playArrival(id);
    }

    void removeOldest()
    {
        // An item removed under the finger can't report the end of its drag, so its loops are
        // stopped here. lastHeld_ outlasts a release, in which case the loops have already been
        // stopped.
        if (lastHeld_.get() == items_.front())
            sounds_->stopDragLoops();
        items_.front()->remove();
        items_.erase(items_.begin());
    }

    /// The item takes no focus, so any phase can arrive without those before it.
    void drag(Item& item, const Touch& touch)
    {
        if (touch.phase == TouchPhase::began) {
            item.hold();
            lastHeld_ = item;
            sounds_->startDragLoops(item.itemId);
        } else if (touch.phase == TouchPhase::moved) {
            item.dragTo(touch.at);
            // Thins out the trail: a shape drops only where x is an even whole number, so at 300
            // but not at 301 or 300.5.
            if (leavesTrail() && std::fmod(item.x, 2) == 0)
                dropShape(item);
        } else if (touch.phase == TouchPhase::ended) {
            item.letGo();
            trailLayer_->clear();
            sounds_->stopDragLoops();
        }
    }

    void dropShape(Item& item)
    {
        // Each axis gets its own draw, so with an item at (300, 200) the shape lands between 200
        // and 400 across and between 100 and 300 down.
        const auto scatter = [this] { return double(stage.random.between(-trailReach, trailReach)); };
        Image& shape = addImage(*trailLayer_, shapes_["shape" + std::to_string(item.itemId)],
                                item.position() + Point{scatter(), scatter()});
        shape.after(trailTime, [&shape] { shape.remove(); });
        item.toFront();
    }

    /// Each of two items that meet is told of it.
    void collide(Item& item, ContactPhase phase, engine::Node* other)
    {
        // Null both when there is no other node and when it isn't an item, so the last branch has
        // to test other again.
        auto* partner = dynamic_cast<Item*>(other);
        if (phase == ContactPhase::ended) {
            item.dimSoon();
            if (partner != nullptr)
                app.isSoundTarget = !app.isSoundTarget;
        } else if (partner != nullptr) {
            // While the flag is false, the call for A lights B and the call for B lights A. Both
            // sounds use one channel, so the later replaces the earlier.
            Item& target = app.isSoundTarget ? item : *partner;
            target.lightUp();
            sounds_->playMeeting(target.itemId);
        } else if (other != nullptr) {
            item.lightUp();
            sounds_->playBounce();
        }
    }

    const Sheet shapes_ = loadSheet("zavu/boing/shapes_tp", "img/zavu/boing/tp_shapes.png");
    std::string itemType_;
    // Optional because the item set is known only in create.
    std::optional<boing::Sounds> sounds_;
    int level_ = 1;
    /// Oldest first.
    std::vector<Item*> items_;
    /// The item whose loops play, if any do.
    Handle<Item> lastHeld_;
    LevelButtons* levelButtons_ = nullptr;
    engine::World* itemsLayer_ = nullptr;
    Group* trailLayer_ = nullptr;
};

} // namespace

void defineCoordinationGame(App& app)
{
    app.define<CoordinationGame>(scenes::boing);
}

} // namespace app
