/*
 * Checks the parts of the device layer that meet the operating system: locale names, document
 * files, the configuration file and the starting of other programs. Real files in temporary
 * folders stand behind the cases, and failures are provoked with means of the system such as
 * /dev/full. The Launcher fixture swaps the search path for a folder of small scripts, which pass
 * their arguments back through a named pipe.
 */
#include "player.hpp"

#include "device/config.hpp"
#include "device/desktop/systemLauncher.hpp"
#include "device/jsonText.hpp"

#include <fstream>
#include <sys/stat.h>

namespace tests {
namespace {

struct Journal : device::Log {
    void write(const std::string& line) override { lines.push_back(line); }
    Strings lines;
};

TEST(Device, TurnsLocalesIntoLanguageCodesThatAreSafeInFileNames)
{
    // Region, encoding and modifier are dropped, and some languages get another code, such as "iw"
    // for "he". The result becomes part of a file name, so "d/a\xff" keeps just its two letters,
    // and a name that yields no usable code gives "en".
    for (const auto& [locale, code] : std::map<std::string, std::string>{{"es_MX.UTF-8", "es"},
                                                                         {"he_IL", "iw"},
                                                                         {"id_ID", "IN"},
                                                                         {"IN", "IN"},
                                                                         {"fil_PH", "tl"},
                                                                         {"ca@valencia", "ca"},
                                                                         {"C.UTF-8", "en"},
                                                                         {"", "en"},
                                                                         {"../../x", "en"},
                                                                         {"d/a\xff", "da"}})
        EXPECT_EQ(device::languageOfLocale(locale), code) << locale;
}

TEST(Documents, AWriteThatFailsLeavesTheOldFileAndOneLine)
{
    const driver::TemporaryFolder folder;
    Journal log;
    device::Documents documents(folder.path(), log);
    ASSERT_TRUE(documents.write("file", "old"));
    // Every write to /dev/full fails for lack of space. The link catches the new content under the
    // name file.new, so "file" itself must stay untouched until that content is complete.
    std::filesystem::create_symlink("/dev/full", folder.path() / "file.new");
    EXPECT_FALSE(documents.write("file", "new"));
    EXPECT_EQ(documents.read("file"), "old");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("No space left")));
}

// The object counts as one level, so objectNested(3) gives {"window": [[]]}. levels must be at
// least 1, since a negative count would turn into a huge string length.
std::string objectNested(int levels)
{
    return R"({"window": )" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
}

TEST(Config, OnlyAnObjectOfSaneDepthIsRead)
{
    const driver::TemporaryFolder folder;
    const auto file = folder.path() / "config.json";
    // Broken JSON, valid JSON that is no object, one level too many, and a depth far past the
    // limit. The limit itself must still load, as the end of the test shows.
    for (const std::string& content : {std::string("{"), std::string("[]"),
                                       objectNested(device::deepestJsonNesting + 1), objectNested(100'000)}) {
        // The stream is a temporary, so the file is flushed and closed before load reads it.
        std::ofstream(file) << content;
        EXPECT_THAT([&] { device::Config::load(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("cannot read " + file.string())));
    }
    std::ofstream(file) << objectNested(device::deepestJsonNesting);
    EXPECT_TRUE(device::Config::load(file).at("window").is_array());
}

/// The only programs on the path are those that the test installs, and they tell their arguments.
class Launcher : public Test {
protected:
    Launcher()
    {
        setenv("PATH", folder.path().c_str(), 1);
        // A named pipe makes the reader wait for the program, which runs as a process of its own:
        // no sleep is needed, and half-written arguments are not mistaken for all of them.
        mkfifo((folder.path() / "arguments").c_str(), 0600);
    }
    ~Launcher() override { setenv("PATH", oldPath.c_str(), 1); }

    void install(const std::string& program) const
    {
        // Brackets around each argument show where one ends and the next begins. PATH holds just
        // the folder, so the script can use it to find the pipe.
        std::ofstream(folder.path() / program) << "#!/bin/sh\nprintf '[%s]' \"$@\" >\"$PATH/arguments\"\n";
        permissions(folder.path() / program, std::filesystem::perms::owner_all);
    }
    // Opening the pipe waits for a writer, so call this only after an installed program has been
    // started.
    std::string arguments() const { return device::readFile(folder.path() / "arguments").value_or(""); }

    // Read before the constructor's body replaces PATH, and put back by the destructor because the
    // environment belongs to the whole process.
    const std::string oldPath = std::getenv("PATH");
    driver::TemporaryFolder folder;
    Journal log;
    device::SystemLauncher launcher{
        device::Config(Json{{"storePages", {{"Android", "https://s.example/?id="}}}}), log, {}};
};

TEST_F(Launcher, OutsideInputChangesNeitherTheAddressNorTheCommand)
{
    install("xdg-open");
    launcher.openStore({.pkg = "a.b&c=/ #"});
    // The dot may stand in a query as it is, while "&", "=", "/", the space and "#" are escaped
    // and so stay inside the id.
    EXPECT_EQ(arguments(), "[https://s.example/?id=a.b%26c%3D%2F%20%23]");

    install("xdg-email");
    launcher.openMail({.to = "a@b.example", .subject = "$(x); 'y'", .attachment = "/a b.pdf"});
    // The subject arrives as one argument with "$(x)" and the quotes intact, which shows that no
    // shell has read it.
    EXPECT_EQ(arguments(), "[--utf8][--subject][$(x); 'y'][--attach][/a b.pdf][a@b.example]");
}

TEST_F(Launcher, AMissingProgramCostsOneLine)
{
    launcher.openMail({});
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("xdg-email")));
}

} // namespace
} // namespace tests
