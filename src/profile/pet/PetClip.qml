import QtQuick
import Vorlano.Ui

// One looping animation of the pet, such as "happy_3" or "sleep". Each has its own face; the word in its name chooses
// the motion, and the number how lively that is.
Item {
    id: root

    required property string name

    // In one period: how far the pet hops and its head nods, in pixels, and how far it rocks and its head and tail
    // turn, in degrees.
    readonly property var motions: ({
        happy: { period: 1300, hop: 7, nod: 1, rock: 0, turn: 5, wag: 18 },
        sad: { period: 3400, hop: 0, nod: 4, rock: 0, turn: 3, wag: 3 },
        drunk: { period: 2400, hop: 0, nod: 2, rock: 7, turn: 12, wag: 10 },
        wait: { period: 2800, hop: 0, nod: 0, rock: 0, turn: 9, wag: 14 },
        eat: { period: 900, hop: 0, nod: 5, rock: 0, turn: 0, wag: 10 },
        ill: { period: 260, hop: 0, nod: 0, rock: 1, turn: 1, wag: 1 },
        sleep: { period: 5000, hop: 0, nod: 3, rock: 0, turn: 1, wag: 2 }
    })
    readonly property var motion: motions[name.split("_")[0]] ?? motions.wait
    readonly property real pace: 1 + Number(name.split("_")[1] ?? 0) / 12
    property real phase
    readonly property real swing: Math.sin(phase)

    objectName: "petClip"
    implicitWidth: 120
    implicitHeight: 120
    transformOrigin: Item.Bottom
    rotation: motion.rock * swing

    transform: Translate {
        y: -root.motion.hop * Math.abs(root.swing)
    }

    NumberAnimation on phase {
        running: root.visible
        loops: Animation.Infinite
        from: 0
        to: 2 * Math.PI
        duration: root.motion.period / root.pace
    }

    Picture {
        x: 76
        y: 60
        size: 44
        source: Assets.url("pet_tail")
        transformOrigin: Item.BottomLeft
        rotation: root.motion.wag * root.swing
    }

    Picture {
        x: 26
        y: 46
        size: 68
        source: Assets.url("pet_body")
    }

    Picture {
        objectName: "petFace"
        x: 12
        y: -12 + root.motion.nod * Math.abs(root.swing)
        size: 96
        source: Assets.url("pet_" + root.name)
        rotation: root.motion.turn * root.swing
    }
}
