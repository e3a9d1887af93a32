/*
 * Sets up the desktop device, the stage on it and the app on the stage, then starts the app before
 * the main loop runs. A standard exception on the way is printed and gives exit status 1.
 */
#include "app/app.hpp"
#include "app/config.hpp"
#include "engine/mainLoop.hpp"

#include <iostream>
#include <random>

int main()
{
    try {
        device::Desktop desktop;
        engine::Stage stage(desktop.device(), app::displayFor(desktop.device().info),
                            engine::Random(std::random_device()()));
        app::App kivo(stage);
        kivo.start();
        engine::MainLoop(stage, desktop).run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kivo: " << error.what() << '\n';
        return 1;
    }
}
