// Starting up whatever the machine lacks, the data folder, the clocks and the language.

#include "engine/platform/data_folder.hpp"
#include "engine/platform/platform.hpp"
#include "engine/render/null_render_backend.hpp"
#include "support/log_capture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

fs::path freshTempDir(const char* name) {
    fs::path p = fs::temp_directory_path() / (std::string("starhollow-") + name + "-" + std::to_string(::getpid()));
    fs::remove_all(p);
    return p;
}

}  // namespace

TEST(PlatformStart, HeadlessDrawsNothingUnlessFramesAreWanted) {
    Platform bare(PlatformOptions{.headless = true});
    EXPECT_TRUE(bare.headless());
    EXPECT_FALSE(bare.drawsFrames());
    EXPECT_NE(dynamic_cast<NullRenderBackend*>(&bare.renderBackend()), nullptr);
    testing_support::LogCapture log;
    EXPECT_FALSE(bare.saveScreenshot("unused.png"));
    EXPECT_EQ(log.lines().size(), 1u);

    Platform drawing(PlatformOptions{.headless = true, .wantFramesDrawn = true});
    EXPECT_TRUE(drawing.headless());
    EXPECT_TRUE(drawing.drawsFrames());
    EXPECT_TRUE(drawing.renderBackend().draws());
}

TEST(PlatformStart, NoVideoDeviceIsOneLogLineAndAHeadlessRun) {
    ScopedEnv driver("SDL_VIDEODRIVER", "no-such-driver");
    { Platform earlierHeadlessRun(PlatformOptions{.headless = true}); }  // its driver choice must not stay behind
    testing_support::LogCapture log;
    Platform platform(PlatformOptions{.headless = false, .wantFramesDrawn = true});
    EXPECT_TRUE(platform.headless());
    EXPECT_TRUE(platform.drawsFrames());  // the screenshot still works, on the software canvas
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("running headless"), std::string::npos);
    Input input;
    EXPECT_TRUE(platform.pollEvents(input));
}

TEST(PlatformStart, HeadlessMeansNoSoundDeviceWhateverTheEnvironmentSays) {
    ScopedEnv audio("SDL_AUDIODRIVER", "alsa");
    Platform platform(PlatformOptions{.headless = true});
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_AUDIODRIVER), "dummy");
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEODRIVER), "dummy");
}

TEST(DataFolder, TheOverrideIsMadeWithItsParentsAndUsedWithoutTrailingSeparator) {
    const fs::path root = freshTempDir("data");
    const std::string wanted = (root / "a" / "b").string();
    EXPECT_EQ(prepareDataFolder(wanted + "/"), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_TRUE(fs::is_empty(wanted));  // the write probe is not left behind
    fs::remove_all(root);
}

TEST(DataFolder, AFolderThatCannotBeMadeIsOneLogLineAndNoSaving) {
    const fs::path root = freshTempDir("blocked");
    fs::create_directories(root);
    std::ofstream(root / "file") << "in the way";
    testing_support::LogCapture log;
    EXPECT_EQ(prepareDataFolder((root / "file" / "saves").string()), "");
    EXPECT_EQ(log.lines().size(), 1u);

    Platform platform(PlatformOptions{.headless = true, .dataDir = (root / "file" / "saves").string()});
    EXPECT_EQ(platform.dataDir(), "");
    fs::remove_all(root);
}

TEST(DataFolder, WithoutOverrideItIsTheOsAppFolder) {
    const fs::path home = freshTempDir("home");
    ScopedEnv xdg("XDG_DATA_HOME", home.string().c_str());
    const std::string folder = prepareDataFolder("");
    EXPECT_EQ(folder, (home / "Starhollow" / "Starhollow").string());
    EXPECT_TRUE(fs::is_directory(folder));
    fs::remove_all(home);
}

TEST(DeviceClock, TicksCountHundredNanosecondsFromYearOne) {
    EXPECT_EQ(ticksFromCivil(1, 1, 1), 0);
    EXPECT_EQ(ticksFromCivil(1970, 1, 1), 621'355'968'000'000'000LL);
    EXPECT_EQ(ticksFromCivil(2000, 1, 1), 630'822'816'000'000'000LL);
    EXPECT_EQ(ticksFromCivil(2024, 2, 29, 12, 30, 15) - ticksFromCivil(2024, 2, 29),
              (12 * 3600 + 30 * 60 + 15) * kTicksPerSecond);
    EXPECT_EQ(ticksFromCivil(2024, 3, 1) - ticksFromCivil(2024, 2, 28), 2 * 86400 * kTicksPerSecond);  // leap day
}

TEST(DeviceClock, LocalTimeFollowsTheDevicesZone) {
    const int64_t utc = utcTicksNow();
    EXPECT_GT(utc, ticksFromCivil(2024, 1, 1));
    const int64_t hour = 3600 * kTicksPerSecond;
    {
        ScopedEnv tz("TZ", "UTC-2");  // POSIX: two hours east of UTC
        EXPECT_NEAR(double(localTicksNow() - utcTicksNow()), double(2 * hour), double(kTicksPerSecond));
    }
    {
        ScopedEnv tz("TZ", "UTC+5");
        EXPECT_NEAR(double(localTicksNow() - utcTicksNow()), double(-5 * hour), double(kTicksPerSecond));
    }
}

TEST(SystemLanguage, MapsLocalesToTheGamesLanguages) {
    struct Case {
        const char* locale;
        const char* language;
    };
    for (const Case& c : {Case{"en", "en"}, Case{"en_GB.UTF-8", "en"}, Case{"es_MX", "es"}, Case{"ES", "es"},
                          Case{"fr-CA", "fr"}, Case{"de_DE", ""}, Case{"", ""}, Case{"C", ""}, Case{"fra", ""}}) {
        EXPECT_EQ(gameLanguageOf(c.locale), c.language) << c.locale;
    }
    ScopedEnv language("LANGUAGE", nullptr);
    {
        ScopedEnv lang("LANG", "fr_FR.UTF-8");
        EXPECT_EQ(systemLanguage(), "fr");
    }
    {
        ScopedEnv lang("LANG", "pt_BR.UTF-8");
        EXPECT_EQ(systemLanguage(), "");
    }
}
