#include "app/app.hpp"
#include "app/config.hpp"
#include "engine/mainLoop.hpp"

#include <iostream>
#include <malloc.h>
#include <random>

int main()
{
    // A fixed threshold makes the allocator give a freed picture's memory back to the system.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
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
