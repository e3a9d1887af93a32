// The real program in a real window. These need an X display of 1280x800; see run.sh.

#include "app/config.hpp"
#include "driver/fakeDevice.hpp"
#include "driver/tour.hpp"
#include "engine/mainLoop.hpp"

#include <benchmark/benchmark.h>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// After the rest, since its macros take common words.
#include <X11/Xutil.h>

namespace {

using namespace std::chrono_literals;

// Reads twice into one variable, so the second number in statm, the resident pages, replaces the
// first, the total size. With pages of 4096 bytes, 1000 pages give 4.096, as a megabyte here is a
// million bytes. If the file cannot be opened, the result is 0.
double residentMegabytes(pid_t process)
{
    double pages = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// `kivo`, running for as long as this lives.
class Program {
public:
    Program()
    {
        // The program is looked for beside the running benchmark, whatever the working directory,
        // so both must be built into one folder.
        std::string path = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kivo");
        const std::array<char*, 2> arguments{path.data(), nullptr};
        posix_spawn(&process_, path.c_str(), nullptr, nullptr, arguments.data(), environ);
    }
    ~Program()
    {
        // The wait after the kill reaps the child, so no zombie is left and the process has ended
        // before the next iteration begins.
        kill(process_, SIGKILL);
        waitpid(process_, nullptr, 0);
    }
    // A copy would kill and await the same process a second time.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    double megabytes() const { return residentMegabytes(process_); }

    double percentOfACoreOver(std::chrono::seconds time) const
    {
        // Processor time used, divided by the time slept: half a second of work in 5 s gives 10.
        // Threads working in parallel can push it past 100.
        const double before = processorSeconds();
        std::this_thread::sleep_for(time);
        return 100 * (processorSeconds() - before) / static_cast<double>(time.count());
    }

private:
    double processorSeconds() const
    {
        clockid_t clock = 0;
        timespec time{};
        // This clock adds up the processor time of all the threads of the process, so only
        // differences between two readings are of use here.
        clock_getcpuclockid(process_, &clock);
        clock_gettime(clock, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    }

    pid_t process_ = 0;
};

void awaitMiddlePixel(Display* display, bool lit)
{
    // The pause sits in the loop's step, so the first look comes at once. Later looks are at least
    // a millisecond apart, which limits how finely a start can be timed.
    for (;; std::this_thread::sleep_for(1ms)) {
        XImage* image = XGetImage(display, DefaultRootWindow(display), 640, 700, 1, 1, AllPlanes, ZPixmap);
        // The mask keeps the low 24 bits, the colour on a usual true-colour screen; anything but
        // pure black counts as lit.
        const bool isLit = (XGetPixel(image, 0, 0) & 0xffffffU) != 0;
        XDestroyImage(image);
        if (isLit == lit)
            return;
    }
}

void firstPicture(benchmark::State& state)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    for ([[maybe_unused]] auto iteration : state) {
        // The window of the previous iteration may still be on the screen. Without this wait its
        // lit pixel would end the next measurement at once.
        awaitMiddlePixel(display.get(), false);
        // Taken before the process is spawned, so that loading the program counts as part of the
        // start.
        const auto start = std::chrono::steady_clock::now();
        const Program program;
        awaitMiddlePixel(display.get(), true);
        // Only this span is reported; the wait for a dark screen and the killing of the program
        // stay out of it.
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(firstPicture)
    ->Name("program/firstPicture")
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void atRest(benchmark::State& state)
{
    // Takes places as "x,y" separated by spaces, which the shell splits. For "640,400" the first
    // expansion cuts from the comma on and gives 640, the second cuts up to it and gives 400. Each
    // click is followed by a second's rest.
    const auto click = [](const std::string& places) {
        if (std::system(
                ("for at in " + places + "; do xdotool mousemove ${at%,*} ${at#*,} click 1 sleep 1; done")
                    .c_str()) != 0)
            throw std::runtime_error("xdotool failed");
    };
    for ([[maybe_unused]] auto iteration : state) {
        const Program program;
        // The readings rely on timing alone: one is taken 3 s after the start and the next at 7 s.
        // If the splash comes to last longer, these sleeps must change with it, or the counters
        // will describe the wrong screen. With the clicks, the whole run takes about 35 s.
        std::this_thread::sleep_for(3s);
        state.counters["splash_MB"] = program.megabytes();
        std::this_thread::sleep_for(4s);
        state.counters["hub_MB"] = program.megabytes();
        state.counters["hub_cpu%"] = program.percentOfACoreOver(5s);
        click("1080,570");
        state.counters["still_cpu%"] = program.percentOfACoreOver(10s);
        click("640,400 820,520");
        state.counters["tune_cpu%"] = program.percentOfACoreOver(10s);
    }
}
BENCHMARK(atRest)->Name("program/atRest")->Iterations(1)->Unit(benchmark::kSecond);

/// The app runs in this process, as `main` would set it up, so run this one by itself.
void tours(benchmark::State& state)
{
    // Each object is built on earlier ones and some keep references to them, so this order
    // matters: they are destroyed in reverse.
    device::Desktop desktop;
    engine::Stage stage(desktop.device(), app::displayFor(desktop.device().info), engine::Random(1));
    app::App kivo(stage);
    kivo.start();
    engine::MainLoop loop(stage, desktop);
    int tour = 0;
    for ([[maybe_unused]] auto iteration : state) {
        for (const auto& screen : stage.scenes.names()) {
            driver::visit(kivo, screen);
            loop.paint();
            state.counters["peak_MB"] =
                std::max<double>(state.counters["peak_MB"], residentMegabytes(getpid()));
        }
        // The first tour has a counter to itself. Tours 2 to 10 overwrite the other, so it ends
        // with the value after the tenth, and the gap between the two shows what repeated visits
        // add. The name holds only while the benchmark runs ten iterations.
        state.counters[++tour == 1 ? "after1_MB" : "after10_MB"] = residentMegabytes(getpid());
    }
}
BENCHMARK(tours)->Name("tours")->Iterations(10)->Unit(benchmark::kSecond);

} // namespace
