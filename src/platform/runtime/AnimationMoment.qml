import QtQuick
import Dornel.Platform

// A step of an animation that calls the logic: see Animator::OnMoment.
ScriptAction {
    required property Animations animator
    required property string name

    script: animator.reach(name)
}
