import QtQuick
import Dornel.Dice

RuleScoreBoxManagerLogic {
    ruleScoreBoxFlexible: flexible
    ruleScoreBoxSingles: [first, second, third, fourth, fifth, sixth]

    Row {
        RuleScoreBox {
            id: flexible
        }
        RuleScoreBox {
            id: first
        }
        RuleScoreBox {
            id: second
        }
        RuleScoreBox {
            id: third
        }
        RuleScoreBox {
            id: fourth
        }
        RuleScoreBox {
            id: fifth
        }
        RuleScoreBox {
            id: sixth
        }
    }
}
