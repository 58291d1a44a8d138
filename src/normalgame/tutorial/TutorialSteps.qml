import QtQuick
import Dornel.NormalGame

// The first game's lesson. Its taps ask for the replies in assets/tutorial, so the two change together.
TutorialGuide {
    id: root

    required property Item checkPoints
    required property Item rulesButton
    required property Item standings

    checkPointStateTotalScore: 1850
    tutorialSteps: [
        Say {
            description: "سلام، به قهوه‌خونه خوش اومدی! بیا با هم یه دست <em>دورنل</em> بزنیم تا قلقش دستت بیاد."
            name: "Welcome"
        },
        Point {
            description: "هر دور با شش تاس شروع می‌شه. بزن روی لیوان تا تاس‌ها رو بریزی!"
            name: "FirstRoll"
            target: root.board.cup
        },
        Pick {
            description: "هر <em>یک</em> صد امتیاز داره و هر <em>پنج</em> پنجاه تا. روی تاس‌های درخشان بزن تا نگهشون داری."
            name: "KeepSingles"
            dices: [0, 2]
        },
        Point {
            description: "شد 150 امتیاز! حالا بقیه تاس‌ها رو دوباره بریز تا بیشترش کنی."
            name: "RollAgain"
            target: root.board.cup
        },
        Pick {
            description: "<em>سه تاس یک‌جور</em> هم امتیاز داره: سه تا چهار می‌شه 400. هر سه رو نگه دار."
            name: "KeepTriple"
            dices: [1, 3, 5]
        },
        Point {
            description: "تا امتیازت رو <em>ثبت</em> نکنی مال تو نیست. ثبتش کن تا بریم دور بعد."
            name: "Bank"
            target: root.board.bankButton
        },
        Say {
            description: "دمت گرم! توی جدول بالا رفتی. آخر مسابقه نفرهای برتر جایزه می‌گیرن."
            name: "Leaderboard"
            messageAnchor: TutorialStep.Middle
            position: -160
            target: root.standings
        },
        Point {
            description: "ترکیب‌های پرامتیازتر هم داریم. هر وقت خواستی، از اینجا ببینشون."
            name: "OpenRules"
            messageAnchor: TutorialStep.Top
            position: -480
            target: root.rulesButton
        },
        Say {
            description: "لازم نیست حفظشون کنی؛ این راهنما همیشه دم دستته."
            name: "Rules"
            backgroundMode: TutorialStep.Clear
            messageAnchor: TutorialStep.Bottom
            position: 200
            stepAction: TutorialStep.ShowGameRuleInfo
        },
        Point {
            description: "بریم دور دوم. دلم روشنه، بریز!"
            name: "SecondRound"
            stepAction: TutorialStep.CloseGameRuleInfo
            target: root.board.cup
        },
        Pick {
            description: "عجب دستی! هر شش تاس امتیاز دارن. همه رو نگه دار."
            name: "KeepAll"
            dices: [0, 1, 2, 3, 4, 5]
        },
        Say {
            description: "به این می‌گن <em>تاس داغ</em>! هم جایزه می‌گیری، هم هر شش تاس رو دوباره می‌ریزی."
            name: "HotDice"
            backgroundMode: TutorialStep.Clear
            messageAnchor: TutorialStep.Top
            position: -150
        },
        Point {
            description: "تا تنور داغه بچسبون! دوباره بریز."
            name: "HotDiceRoll"
            backgroundMode: TutorialStep.Clear
            target: root.board.cup
        },
        Say {
            description: "حیف! فقط یه شیش دیگه می‌خواستی تا سه‌تایی بشه. ولی غصه نخور، چاره داره."
            name: "AlmostTriple"
            backgroundMode: TutorialStep.TopDark
            messageAnchor: TutorialStep.Top
            position: -150
        },
        Point {
            description: "با <em>تاس اضافه</em> می‌تونی یه تاس رو دوباره بچرخونی. این یکی مهمون من!"
            name: "BuyExtraDice"
            target: root.board.powerUpManager.extraDicePowerUp
        },
        Pick {
            backgroundMode: TutorialStep.FullDark
            description: "این دو به کارمون نمیاد. بزن روش تا دوباره بچرخه."
            name: "PickExtraDice"
            dices: [2]
        },
        Pick {
            description: "اینم از شیش سوم! سه تا شیش و اون یک رو نگه دار."
            name: "KeepSixes"
            dices: [0, 1, 2, 4]
        },
        Point {
            description: "توی یه دور 1300 امتیاز! تا از دستش ندادی ثبتش کن."
            name: "BankHotDice"
            target: root.board.bankButton
        },
        Say {
            description: "به اولین <em>ایستگاه جایزه</em> رسیدی! هر چی امتیاز کلت بیشتر بشه، صندوق بهتری می‌بری."
            name: "CheckPoint"
            messageAnchor: TutorialStep.Top
            position: -640
            stepAction: TutorialStep.ClaimCheckpoint
            target: root.checkPoints
        },
        Point {
            description: "یه چیز مهم دیگه مونده که باید ببینی. بریز!"
            name: "ThirdRound"
            target: root.board.cup
        },
        Pick {
            description: "از هر پرتاب باید دست‌کم یه تاس امتیازدار نگه داری."
            name: "KeepOne"
            dices: [2]
        },
        Point {
            description: "صد امتیاز که چیزی نیست. دل به دریا بزن و دوباره بریز!"
            name: "Risk"
            target: root.board.cup
        },
        Say {
            description: "اگه هیچ تاسی امتیاز نیاره <em>تومبیک</em> می‌شی و امتیاز همون دور می‌پره."
            name: "Tumbik"
            backgroundMode: TutorialStep.Clear
            messageAnchor: TutorialStep.Bottom
            position: 200
        },
        Point {
            description: "فدای سرت! امتیازهای ثبت‌شده سر جاشونن. این دور رو ببند."
            name: "BankTumbik"
            target: root.board.bankButton
        },
        Point {
            description: "برای روز مبادا چند تا <em>کمکی</em> هم داری. بزن تا ببینیشون."
            name: "OpenPowerUps"
            target: root.board.infoWithoutUntumbikButton
        },
        Say {
            description: "توی مسابقه‌ها کمکی <em>روال</em> هم هست که بعد از تومبیک امتیازت رو پس می‌گیره."
            name: "PowerUps"
            backgroundMode: TutorialStep.Clear
            messageAnchor: TutorialStep.Bottom
            position: 300
            stepAction: TutorialStep.ShowPowerupInfo
        },
        Say {
            description: "دیگه برای خودت اوستا شدی! برو توی مسابقه‌ها و به همه نشون بده. دستت پُر!"
            name: "Farewell"
            stepAction: TutorialStep.ClosePowerupInfo
        }
    ]

    TutorialScript {
        texts: ["01-game", "02-first-roll", "03-triple", "04-bank", "05-first-roll", "06-hot-dice", "07-buy-extra-die", "08-extra-die", "09-bank", "10-first-roll", "11-tumbik", "12-bank"]
    }

    component Step: TutorialStep {
        analyticsEvent: "Tutorial:" + name
    }
    // Goes on when its dice have been tapped.
    component Pick: Step {
        backgroundMode: TutorialStep.TopDark
        messageAnchor: TutorialStep.Top
        position: -150
    }
    // Goes on when its target has been tapped.
    component Point: Step {
        hand: true
        messageAnchor: TutorialStep.Top
        position: -150
    }
    // Goes on at any tap.
    component Say: Step {
        tapToContinue: true
    }
}
