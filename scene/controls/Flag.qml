import Corvane

// Draws nothing: it lets the scene read whether a node is `shown`.
Bound {
    when: false
}
