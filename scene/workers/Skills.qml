import QtQuick

// The three skill bars of a card.
Column {
    id: skills

    property bool named: false

    spacing: named ? 3 : 1

    SkillBar { kind: "research"; named: skills.named; width: skills.width }
    SkillBar { kind: "design"; named: skills.named; width: skills.width }
    SkillBar { kind: "technology"; named: skills.named; width: skills.width }
}
