// Turns away a second project while the team works on one.
Notice {
    bind: "teamBusy"
    sprite: "illustrations/production.svg"
    titleKey: "workshop_team_busy"
    messageKey: "workshop_team_busy_message"
}
