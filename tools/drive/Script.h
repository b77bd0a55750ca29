// Reads a script line by line and has the player carry out each command.
#pragma once

#include "drive/Player.h"

#include <QDir>

namespace corvane::drive {

/// Qt's and QML's warnings so far. Any of them fails the script.
QStringList& Warnings();

class Script {
public:
    explicit Script(Game& game) : game_(game), player_(game) {}

    /// "-" reads standard input. Throws at the first command that fails, naming the file and the line.
    void Run(const QString& file);

private:
    class Line;

    void Execute(Line line, const QDir& folder);
    void Shot(const QString& file);
    void CopyToSlot(int slot, const QString& file);
    void RunAudit();

    Game& game_;
    Player player_;
};

} // namespace corvane::drive
