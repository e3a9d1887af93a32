#pragma once

#include "engine/geometry.hpp"

namespace app {

struct Palette {
    engine::Color amarillo = engine::rgb(226, 226, 95);
    engine::Color azul = engine::rgb(132, 194, 213);
    engine::Color blanco = engine::rgb(255, 255, 255);
    engine::Color blancoAlpha = engine::rgb(255, 255, 255, 0.5);
    engine::Color gris = engine::rgb(188, 188, 188);
    engine::Color grisAlphaClaro = engine::rgb(0, 0, 0, 0.15);
    engine::Color grisAlphaOscuro = engine::rgb(50, 50, 50, 0.8);
    engine::Color grisOscuro = engine::rgb(84, 84, 84);
    engine::Color lila = engine::rgb(144, 95, 159);
    engine::Color lilaClaro = engine::rgb(228, 227, 239);
    engine::Color lilaOscuro = engine::rgb(117, 50, 128);
    engine::Color lilaTxtAsk = engine::rgb(122, 55, 141);
    engine::Color marronRojizo = engine::rgb(123, 49, 35);
    engine::Color mostazaBuena = engine::rgb(245, 163, 89);
    engine::Color naranja = engine::rgb(241, 154, 100);
    engine::Color naranjaClaro = engine::rgb(249, 200, 156);
    engine::Color negro = engine::rgb(0, 0, 0);
    engine::Color rojo = engine::rgb(232, 69, 53);
    engine::Color rojoAnaranjado = engine::rgb(231, 95, 43);
    engine::Color rojoClaro = engine::rgb(202, 71, 57);
    engine::Color rosa = engine::rgb(202, 157, 194);
    engine::Color rosaOscuro = engine::rgb(143, 107, 137);
    engine::Color turquesa = engine::rgb(94, 195, 215);
    engine::Color turquesaOscuro = engine::rgb(28, 174, 192);
    engine::Color verde = engine::rgb(152, 202, 57);
    engine::Color verdeClaro = engine::rgb(167, 211, 179);
    engine::Color verdeOscuro = engine::rgb(110, 130, 112);
    engine::Color verdeSettings = engine::rgb(178, 210, 179);
    engine::Color verdeTxtElements = engine::rgb(178, 210, 179);
};

inline constexpr Palette _myColors;

} // namespace app
