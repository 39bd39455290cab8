/*
 * Runs the game without a window from lines of text: each line is parsed into a command, run
 * through the registry and answered with a status line. Main takes the parsed flags through script
 * loading, boot, Run and shutdown. The Run loop does not advance the game by itself; handlers such
 * as `frames` and `seconds` do so by calling Runtime::Frame, so the game stands still while the
 * driver waits for input. A failed command does not end the script but sets anyError_, which
 * becomes exit status 1.
 */
#include "app/driver/HeadlessDriver.h"

#include "app/driver/InputCommands.h"
#include "app/driver/PlayerCommands.h"
#include "app/driver/SceneCommands.h"
#include "app/driver/ServiceCommands.h"
#include "content/boot/GameBoot.h"
#include "game/progress/GameSettings.h"

#include <bit>
#include <iostream>
#include <sstream>
#include <string>

#include "app/driver/DriverText.h"
#include "app/driver/ScriptFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/visual/QualitySettings.h"
#include "engine/prefs/Prefs.h"

namespace rw {

namespace {

// The store reads give the default for a missing key or another kind, so a kind is the one whose
// reads ignore the default.
DriverReply DescribePref(std::string_view key) {
    PrefsStore& store = Prefs::Store();
    // Has to come first: a missing key echoes the default in every read below and would end in the
    // error reply.
    if (!store.HasKey(key)) return DriverReply::Ok("missing");
    // A stored int 7 reads as 7 both times. For another kind the reads give 0 and 1, which differ,
    // and the next kind is tried.
    if (int a = store.GetInt(key, 0); a == store.GetInt(key, 1)) return DriverReply::Ok("int " + std::to_string(a));
    // Compared by bits because a NaN is not equal to itself and would otherwise fail to count as a
    // float.
    if (float a = store.GetFloat(key, 0.0f);
        std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(store.GetFloat(key, 1.0f)))
        return DriverReply::Ok("float " + DriverText::Float(a));
    if (std::string a = store.GetString(key, ""); a == store.GetString(key, "-")) return DriverReply::Ok("string " + a);
    return DriverReply::Error(std::string(key) + " holds a value of no known kind");
}

}  // namespace

// The groups share one registry, so a name may be used only once across all of them. Their
// handlers keep a reference to commands_, which therefore has to stay where it is; the deleted
// copy operations see to that.
HeadlessDriver::HeadlessDriver() {
    AddBuiltInCommands();
    AddServiceCommands(commands_);
    AddInputCommands(commands_);
    AddPlayerCommands(commands_);
    AddSceneCommands(commands_);
}

void HeadlessDriver::AddBuiltInCommands() {
    // Capturing this reference by reference binds the handlers to commands_ itself, so they remain
    // valid after this function returns.
    CommandRegistry& c = commands_;

    c.Add("frames", "frames N", [&c](const DriverCommand& cmd) {
        // A wrong argument count becomes nullopt, so it shares the usage reply with a bad number.
        std::optional<int> n = cmd.argCount() == 1 ? DriverText::ParseInt(cmd.arg(0)) : std::nullopt;
        if (!n || *n < 0) return c.UsageError("frames");
        // A quit by the game ends the loop early and the reply is still ok. `frames 0` runs
        // nothing and is ok too.
        for (int i = 0; i < *n && !Application::quitRequested(); ++i) Runtime::Frame();
        return DriverReply::Ok();
    });

    c.Add("seconds", "seconds S", [&c](const DriverCommand& cmd) {
        std::optional<double> s = cmd.argCount() == 1 ? DriverText::ParseDouble(cmd.arg(0)) : std::nullopt;
        if (!s || *s < 0) return c.UsageError("seconds");
        // A frame in which game time stood still (time scale 0) counts its real time, so a paused game
        // cannot hold the driver forever. The slack absorbs rounding in the sum of 1/60 s frames.
        double passed = 0;
        // At time scale 1, `seconds 0.5` takes 30 frames of 1/60 s. At time scale 0.5 each frame
        // adds 1/120 s, so it takes 60.
        while (passed < *s - 1e-9 && !Application::quitRequested()) {
            const double game0 = Time::timeAsDouble(), real0 = Time::unscaledTimeAsDouble();
            Runtime::Frame();
            const double game = Time::timeAsDouble() - game0;
            passed += game > 0 ? game : Time::unscaledTimeAsDouble() - real0;
        }
        return DriverReply::Ok();
    });

    c.Add("time", "time", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("time");
        // The order is game time, unscaled time, time scale.
        return DriverReply::Ok(DriverText::Float(Time::time()) + " " + DriverText::Float(Time::unscaledTime()) + " " +
                               DriverText::Float(Time::timeScale()));
    });

    // The graphics quality in force, and with a name, another one from the next frame on (the stored
    // choice is left as it is).
    c.Add("quality", "quality [low|medium|high]", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() > 1) return c.UsageError("quality");
        if (cmd.argCount() == 1) {
            const int level = QualitySettings::LevelNamed(cmd.arg(0));
            if (level < 0) return c.UsageError("quality");
            QualitySettings::Apply(level);
        }
        // Read back from QualitySettings instead of echoing the argument, so the reply names the
        // level actually in force.
        return DriverReply::Ok(std::string(QualitySettings::NameOf(QualitySettings::level())));
    });

    c.Add("pref", "pref KEY", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("pref");
        return DescribePref(cmd.arg(0));
    });

    c.Add("setpref", "setpref KEY int|float|string VALUE", [&c](const DriverCommand& cmd) {
        // There is no upper limit because a string value may hold blanks and so count as several
        // words.
        if (cmd.argCount() < 2) return c.UsageError("setpref");
        const std::string& key = cmd.arg(0);
        const std::string& kind = cmd.arg(1);
        // The raw rest of the line, so quotes typed around a string value are stored as part of
        // it.
        const std::string value = cmd.rest(2);
        PrefsStore& store = Prefs::Store();
        bool stored = false;
        if (kind == "int") {
            // The strict parser takes the whole text, so blanks at the end of the line have to go
            // first. The string branch keeps them.
            auto v = DriverText::ParseInt(DriverText::Trim(value));
            if (!v) return DriverReply::Error("setpref: not a 32-bit integer: \"" + value + "\"");
            stored = store.SetInt(key, *v);
        } else if (kind == "float") {
            auto v = DriverText::ParseFloat(DriverText::Trim(value));
            if (!v) return DriverReply::Error("setpref: not a finite float: \"" + value + "\"");
            stored = store.SetFloat(key, *v);
        } else if (kind == "string") {
            stored = store.SetString(key, value);
        } else {
            return c.UsageError("setpref");
        }
        if (!stored) return DriverReply::Error("setpref: the settings store refused to write " + key);
        // Runs only after a successful write, since the value went straight into the store without
        // passing through GameSettings.
        GameSettings::StoreChanged();
        return DriverReply::Ok();
    });

    c.Add("delpref", "delpref KEY", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 1) return c.UsageError("delpref");
        if (!Prefs::Store().DeleteKey(cmd.arg(0)))
            return DriverReply::Error("delpref: the settings store refused to delete " + cmd.arg(0));
        GameSettings::StoreChanged();
        return DriverReply::Ok();
    });

    c.Add("log", "log", [&c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("log");
        std::vector<std::string> lines = Log::Drain();
        // The count matches the lines put before it: two drained lines reply `log A`, `log B`, `ok
        // 2`.
        DriverReply reply = DriverReply::Ok(std::to_string(lines.size()));
        for (const std::string& line : lines) reply.AddLineBefore("log " + DriverReply::OneLine(line));
        return reply;
    });

    c.Add("quit", "quit", [this, &c](const DriverCommand& cmd) {
        if (cmd.argCount() != 0) return c.UsageError("quit");
        // Only sets the flag. Run still writes this command's reply and stops before reading
        // another line.
        quit_ = true;
        return DriverReply::Ok();
    });
}

bool HeadlessDriver::quitRequested() const { return quit_ || Application::quitRequested(); }

std::optional<DriverReply> HeadlessDriver::ExecuteLine(std::string_view line) {
    std::string error;
    std::optional<DriverCommand> cmd = DriverCommand::Parse(line, error);
    // Three outcomes: a command gives its handler's reply, a line that cannot be split gives an
    // error, and a blank or comment line leaves this empty.
    std::optional<DriverReply> reply;
    if (cmd) reply = commands_.Execute(*cmd);
    else if (!error.empty())
        reply = DriverReply::Error(error);
    if (reply && !reply->ok()) anyError_ = true;
    return reply;
}

int HeadlessDriver::Run(std::istream& in, std::ostream& out) {
    std::string line;
    bool tooLong = false;
    // Quit is tested before reading, so after `quit` the driver does not block waiting for a line
    // that may never come.
    while (!quitRequested() && ScriptFile::NextLine(in, line, tooLong)) {
        std::optional<DriverReply> reply = tooLong ? std::optional<DriverReply>(
                                                         DriverReply::Error(ScriptFile::TooLongMessage()))
                                                   : ExecuteLine(line);
        // An overlong line bypasses ExecuteLine, which otherwise records the error, so it is
        // recorded here.
        if (tooLong) anyError_ = true;
        if (!reply) continue;
        for (const std::string& before : reply->linesBefore()) out << before << '\n';
        // Flushed per reply: a program driving us through a pipe waits for each answer.
        out << reply->StatusLine() << std::endl;
    }
    return anyError_ ? 1 : 0;
}

int HeadlessDriver::Main(const CommandLine& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Comes before the help check, so a bad flag wins over --help and gives status 2.
    if (!options.ReportError(err)) return 2;
    if (options.help) {
        out << CommandLine::Usage() << "\nscript commands, one a line (replies: ok, ok VALUE, error: MESSAGE):\n";
        // Building a driver only registers handlers, so the list is available without booting the
        // game. Usages() returns its vector by value, which the loop keeps alive.
        for (const std::string& usage : HeadlessDriver().commands().Usages()) out << "  " << usage << '\n';
        return 0;
    }
    std::istringstream script;
    // Read before the boot, so an unusable script file ends the program without starting the game.
    if (const int status = options.OpenScript(script, err); status != 0) return status;
    BootOptions boot = options.bootOptions(true);
    if (!GameBoot::Start(boot, err)) return 2;

    HeadlessDriver driver;
    // The status is held back so that Shutdown runs between the last command and the return.
    int status = driver.Run(options.scriptPath ? static_cast<std::istream&>(script) : in, out);
    GameBoot::Shutdown();
    return status;
}

}  // namespace rw
