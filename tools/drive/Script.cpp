/*
 * Turns each line of a script into one call on the player, the game or a helper here. Run reads
 * and numbers the lines, Execute takes the words from a Line and picks the command, and an
 * included file goes through Run again. Every failure is an exception, to which Run adds the file,
 * line number and text. The list from Warnings is shared by all scripts and is checked after every
 * line, so a warning fails the line during which it came up.
 */
#include "drive/Script.h"

#include "Engine/Runtime.h"
#include "Platform/Disk/DiskFiles.h"
#include "drive/Audit.h"

#include <QFile>
#include <QImage>
#include <map>

namespace corvane::drive {

namespace {

constexpr float DefaultUntilSeconds = 60;

// The message is built by the caller even when the condition holds, so building it must work in
// both cases.
void Require(bool holds, const QString& otherwise) {
    if (!holds)
        throw std::runtime_error(otherwise.toStdString());
}

} // namespace

QStringList& Warnings() {
    // Made at the first call, so it can be used however early a warning comes.
    static QStringList warnings;
    return warnings;
}

/// Hands out a command's words from left to right.
class Script::Line {
public:
    explicit Line(QString text) : rest_(std::move(text)) {}

    bool AtEnd() const { return rest_.isEmpty(); }
    // Leaves the line empty, which satisfies the check for leftover arguments in Execute.
    QString Rest() { return std::exchange(rest_, {}); }

    QString Word() {
        Require(!AtEnd(), "an argument is missing");
        QString word = rest_.section(' ', 0, 0);
        // Trimming lets several spaces part two words. Only a space ends a word, so a path cannot
        // contain one.
        rest_ = rest_.mid(word.size()).trimmed();
        return word;
    }

    double Number() {
        bool valid = false;
        const QString word = Word();
        const double number = word.toDouble(&valid);
        Require(valid && std::abs(number) < 1e9, word + " is not a number");
        return number;
    }

private:
    QString rest_;
};

void Script::Run(const QString& file) {
    QFile input(file);
    Require(file == "-" ? input.open(stdin, QFile::ReadOnly) : input.open(QFile::ReadOnly),
            "cannot read " + file);
    for (int number = 1;; ++number) {
        const QByteArray bytes = input.readLine();
        const QString text = QString::fromUtf8(bytes).trimmed();
        try {
            if (!text.isEmpty() && !text.startsWith('#'))
                Execute(Line(text), QFileInfo(file).dir());
            // Runs for blank lines and comments too, and once more at the end of the file. At most
            // ten warnings are quoted.
            Require(Warnings().isEmpty(), Warnings().mid(0, 10).join('\n'));
        } catch (const std::exception& error) {
            // A failure in an included file passes through here once per level, so the message
            // starts with the outermost file and line. The text and the error are filled in by one
            // call, so a "%4" within the text is left as it is.
            Require(false, QString("%1:%2: %3: %4").arg(file).arg(number).arg(text, error.what()));
        }
        // A blank line still holds its line break, so only the end of the input gives no bytes.
        if (bytes.isEmpty())
            return;
    }
}

void Script::Execute(Line line, const QDir& folder) {
    const QString command = line.Word();
    const bool takesNone = command == "list" || command == "audit" || command == "restart";
    const bool takesNumber = command == "wait" || command == "monkey" || command == "slot";
    // Taken before the command is looked up, so an unknown command without arguments is reported
    // as lacking one.
    const QString first = takesNone || takesNumber ? QString() : line.Word();
    const double amount = takesNumber ? line.Number() : 0;

    const std::map<QString, std::function<void()>> commands{
        {"tap", [&] { player_.Tap(first); }},
        {"type", [&] { player_.Type(first, line.Rest()); }},
        {"slide", [&] { player_.Slide(first, line.Number()); }},
        {"drag",
         [&] {
             // The braces matter: they evaluate the two calls from left to right, x before y,
             // which parentheses would not promise.
             player_.Drag(first, QPointF{line.Number(), line.Number()});
         }},
        {"key", [&] { player_.Key(first); }},
        {"wait", [&] { game_.Wait(amount); }},
        {"until", [&] { player_.Until(first, line.AtEnd() ? DefaultUntilSeconds : float(line.Number())); }},
        {"expect", [&] { player_.Expect(first, line.Rest()); }},
        {"lacks", [&] { player_.Expect(first, line.Rest(), false); }},
        {"opacity", [&] { player_.ExpectOpacity(first, line.Number()); }},
        {"shown",
         [&] {
             QStringList paths{first};
             while (!line.AtEnd())
                 paths += line.Word();
             player_.ExpectAnyShown(paths);
         }},
        {"hidden", [&] { player_.ExpectShown(first, false); }},
        {"selected", [&] { player_.ExpectSelected(first); }},
        {"list", [&] { player_.List(); }},
        {"shot", [&] { Shot(first); }},
        {"audit", [&] { RunAudit(); }},
        {"slot", [&] { CopyToSlot(int(amount), folder.filePath(line.Word())); }},
        {"set",
         [&] { Runtime::Current().platform.settings.Set(first.toStdString(), line.Rest().toStdString()); }},
        {"restart", [&] { game_.Restart(); }},
        {"monkey", [&] { player_.Monkey(int(amount)); }},
        {"include", [&] { Run(folder.filePath(first)); }},
    };
    Require(commands.contains(command), "there is no such command");
    commands.at(command)();
    // Checked after the command has run, as only the command knows how many words it takes. A line
    // with a word too many has already had its effect when it fails.
    Require(line.AtEnd(), "there are too many arguments");
}

void Script::Shot(const QString& file) {
    // A relative name is placed in the data folder, an absolute one is used as it stands.
    const QFileInfo target(QDir(game_.GetOptions().dataFolder), file);
    target.dir().mkpath(".");
    // Pictures load in the background, so without this wait the image could lack some.
    game_.AwaitPictures();
    Require(game_.Window().grabWindow().save(target.filePath(), "PNG", 80),
            "cannot write " + target.filePath());
}

void Script::CopyToSlot(int slot, const QString& file) {
    const std::optional<std::string> contents = platform::ReadFile(file.toStdString());
    Require(contents.has_value(), "cannot read " + file);
    // The contents are copied as they are, so slot 2 becomes "profileSave2.json" even if the file
    // is not valid JSON.
    Files().Write("profileSave" + std::to_string(slot) + ".json", *contents);
}

void Script::RunAudit() {
    const QStringList faults = Audit(*game_.Window().contentItem());
    // Reports all faults at once. The leading line break puts the first one on a line of its own,
    // below the position that Run adds.
    Require(faults.isEmpty(), '\n' + faults.join('\n'));
}

} // namespace corvane::drive
