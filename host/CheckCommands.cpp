// Script commands that check what the user would notice outside the plug-in's windows: the alerts
// shown, the colours art is painted in, and files left as they were.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>

#include "host/Host.h"
#include "host/Script.h"
#include "host/document/Document.h"

namespace dh {

namespace {

using Args = std::vector<std::string>;

// "shared-data:PATH" is PATH in the user's shared data folder (--shared-data); other paths are
// taken as they stand.
std::string FilePath(Host& host, const std::string& word) {
    // The test "rfind(prefix, 0) != 0" means the word does not start with the prefix; with the
    // folder "/s", the word "shared-data:a/b.json" becomes "/s/a/b.json".
    const std::string prefix = "shared-data:";
    if (word.rfind(prefix, 0) != 0) return word;
    if (host.Options().sharedDataFolder.empty()) throw ScriptError("no shared data folder (--shared-data)");
    return host.Options().sharedDataFolder + "/" + word.substr(prefix.size());
}

// A file's bytes, or nothing when it does not exist.
struct FileState {
    // Keeping existence apart from the bytes tells a missing file from an empty one.
    bool exists = false;
    std::string bytes;
};

FileState ReadState(const std::string& path) {
    FileState state;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened counts as absent, with no bytes.
    if (!in) return state;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    state.exists = true;
    state.bytes = bytes.str();
    return state;
}

// Keyed by the resolved path and kept for the whole process; a later snapshot of the same path
// replaces the earlier one.
std::map<std::string, FileState>& Snapshots() {
    static std::map<std::string, FileState> sSnapshots;
    return sSnapshots;
}

// rgb:RRGGBB as three components from 0 to 1.
void ParseRgb(const std::string& text, double rgb[3]) {
    char* end = nullptr;
    // Only "rgb:" followed by six characters is parsed, and the first of them must be a hex digit;
    // otherwise end stays null and the next line throws. It also throws unless strtoul stops at
    // the end of the text. For example, "rgb:FF8000" gives 1.0, 128/255 and 0.
    const unsigned long v = text.size() == 10 && text.rfind("rgb:", 0) == 0 && std::isxdigit(text[4])
                                ? std::strtoul(text.c_str() + 4, &end, 16)
                                : 0;
    if (!end || *end) throw ScriptError("bad colour " + text + " (rgb:RRGGBB)");
    rgb[0] = ((v >> 16) & 0xff) / 255.0;
    rgb[1] = ((v >> 8) & 0xff) / 255.0;
    rgb[2] = (v & 0xff) / 255.0;
}

std::string ColorText(const Document& d, bool painted, const AIColor& color) {
    // An unpainted stroke reads "none" whatever colour it holds.
    if (!painted || color.kind == kNoneColor) return "none";
    switch (color.kind) {
        case kCustomColor: {
            // A custom colour is found by comparing each document colour's handle with the one the
            // colour holds; the tint is not shown.
            for (const auto& custom : d.CustomColors()) {
                if (ToHandle<AICustomColorHandle>(custom.get()) == color.c.color) {
                    return std::string(custom->definition.flag & kCustomSpotColor ? "spot:" : "process:") +
                           custom->name;
                }
            }
            return "a custom colour that is gone";
        }
        case kThreeColor: {
            char text[16];
            // Each component is scaled to 0–255, rounded and written in upper-case hex, the same
            // form ParseRgb reads. For example, 0.5 gives lround(127.5) = 128, written "80".
            std::snprintf(text, sizeof text, "rgb:%02X%02X%02X", static_cast<int>(std::lround(color.rgb.red * 255)),
                          static_cast<int>(std::lround(color.rgb.green * 255)),
                          static_cast<int>(std::lround(color.rgb.blue * 255)));
            return text;
        }
        case kGrayColor:
            return "gray " + std::to_string(color.g.gray);
        default:
            return "colour kind " + std::to_string(color.kind);
    }
}

}  // namespace

void AddCheckCommands(ScriptCommands& commands) {
    commands.Add("expect-alerts", "expect-alerts [warning|error \"TEXT\"]...", 0, std::numeric_limits<size_t>::max(),
                 [](Host& host, const Args& a) {
                     if (a.size() % 2 != 0) throw ScriptError("expect-alerts: a kind and a text for each alert");
                     const std::vector<HostAlert>& alerts = host.Alerts();
                     // CheckedAlerts counts the alerts already checked. It is advanced before the
                     // comparison, so a failing check still uses up the new alerts, and min keeps
                     // the start inside the list.
                     const size_t from = std::min(host.CheckedAlerts(), alerts.size());
                     host.CheckedAlerts() = alerts.size();
                     std::string shown;
                     // The counts must match first. Then alert i is compared with the kind and
                     // text at argument (i - from) * 2; for example, two new alerts match
                     // "warning" "A" "error" "B".
                     bool same = alerts.size() - from == a.size() / 2;
                     for (size_t i = from; i < alerts.size(); ++i) {
                         shown += " " + alerts[i].kind + " \"" + alerts[i].text + "\"";
                         const size_t k = (i - from) * 2;
                         if (same && (alerts[i].kind != a[k] || alerts[i].text != a[k + 1])) same = false;
                     }
                     // The error lists every alert shown since the last check, or "none".
                     if (!same) {
                         throw ScriptError("the alerts shown since the last check are" +
                                           (shown.empty() ? std::string(" none") : shown));
                     }
                 });
    commands.Add("expect-stroke", "expect-stroke \"NAME\" none|rgb:RRGGBB|spot:NAME", 2, 2,
                 [](Host& host, const Args& a) {
                     const Document& d = ScriptDocument(host);
                     const Art* art = d.FindArtByName(a[0]);
                     if (!art) throw ScriptError("no art named \"" + a[0] + "\"");
                     // The text is compared exactly, so the colour must be written in upper-case
                     // hex, and a process colour reads "process:NAME", not "spot:NAME".
                     const std::string stroke = ColorText(d, art->style.strokePaint, art->style.stroke.color);
                     if (stroke != a[1]) throw ScriptError("\"" + a[0] + "\" is stroked with " + stroke);
                 });
    commands.Add("expect-spot", "expect-spot \"NAME\" rgb:RRGGBB", 2, 2, [](Host& host, const Args& a) {
        const Document& d = ScriptDocument(host);
        double wanted[3];
        ParseRgb(a[1], wanted);
        const CustomColor* custom = d.FindCustomColor(a[0]);
        if (!custom) throw ScriptError("no custom colour \"" + a[0] + "\"");
        if (!(custom->definition.flag & kCustomSpotColor)) throw ScriptError("\"" + a[0] + "\" is no spot colour");
        if (custom->definition.kind != kCustomThreeColor) throw ScriptError("\"" + a[0] + "\" is not an RGB colour");
        const AIThreeColorStyle& rgb = custom->definition.c.rgb;
        AIColor found{};
        found.kind = kThreeColor;
        found.rgb = rgb;
        const double has[3] = {rgb.red, rgb.green, rgb.blue};
        for (int i = 0; i < 3; ++i) {
            // Allows half a step of 1/255, so a component of 0.501 matches the "80" of 128/255.
            if (std::fabs(has[i] - wanted[i]) > 0.5 / 255) {
                throw ScriptError("\"" + a[0] + "\" is " + ColorText(d, true, found));
            }
        }
    });
    commands.Add("file-snapshot", "file-snapshot FILE   (shared-data:PATH for the shared data folder)", 1, 1,
                 [](Host& host, const Args& a) {
                     const std::string path = FilePath(host, a[0]);
                     // A missing file is recorded too, so a file made later is reported.
                     Snapshots()[path] = ReadState(path);
                 });
    commands.Add("expect-file-unchanged", "expect-file-unchanged FILE", 1, 1, [](Host& host, const Args& a) {
        const std::string path = FilePath(host, a[0]);
        const auto snapshot = Snapshots().find(path);
        if (snapshot == Snapshots().end()) throw ScriptError("no file-snapshot of " + a[0]);
        const FileState now = ReadState(path);
        // Existence is compared before the bytes, so a file that is made or removed is reported as
        // such and not as changed.
        if (now.exists != snapshot->second.exists) {
            throw ScriptError(a[0] + (now.exists ? " was made" : " was removed"));
        }
        if (now.bytes != snapshot->second.bytes) throw ScriptError(a[0] + " was changed");
    });
}

}  // namespace dh
