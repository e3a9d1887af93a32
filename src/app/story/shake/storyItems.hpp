#pragma once

#include "app/lib/myColors.hpp"
#include "engine/random.hpp"

#include <array>
#include <string>

namespace app::story {

inline constexpr int cardsPerStage = 7;

/// One of the choices that make a story.
struct StoryStage {
    /// Names its title, its sheet and the file of the card that was kept.
    const char* key;
    engine::Color color;
    /// Each names a frame of the stage's sheet and a caption.
    std::array<const char*, cardsPerStage> cards;

    std::string pictureFile() const { return std::string(key) + ".png"; }
};

inline constexpr std::array<StoryStage, 5> stages{{
    {"protagonistas", _myColors.rojoClaro, {"brothers", "cat", "family", "fireman", "son", "twins", "witch"}},
    {"amigo",
     _myColors.verdeTxtElements,
     {"canguro", "dinosaurio", "grillo", "hermano", "loro", "mama", "perrito"}},
    {"lugar", _myColors.lila, {"desierto", "espacio", "isla", "mar", "playa", "polo", "selva"}},
    {"reto", _myColors.verdeOscuro, {"arbol", "libro", "mapa", "nubes", "palabra", "rescate", "tesoro"}},
    {"transporte", _myColors.amarillo, {"avion", "barco", "bicicleta", "caballo", "globo", "nave", "polvo"}},
}};

/// Walks through the stages and deals their cards, never the same one twice running.
class Dealer {
public:
    bool isFinished() const { return stage_ == stages.size(); }
    const StoryStage& currentStage() const { return stages.at(stage_); }

    const char* deal(engine::Random& random)
    {
        int pick = previousPick_;
        while (pick == previousPick_)
            pick = random.between(1, cardsPerStage);
        previousPick_ = pick;
        return currentStage().cards.at(pick - 1);
    }

    void advance()
    {
        ++stage_;
        previousPick_ = 0;
    }

private:
    std::size_t stage_ = 0;
    /// Counts from 1; 0 for none.
    int previousPick_ = 0;
};

} // namespace app::story
