#!/usr/bin/env python3
"""The layering check fails on each way a folder can lean the wrong way, and passes a tree that leans right."""

import importlib.machinery
import importlib.util
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check-layers"
layers = importlib.util.module_from_spec(
    importlib.util.spec_from_loader("layers", importlib.machinery.SourceFileLoader("layers", str(CHECK))))
layers.__spec__.loader.exec_module(layers)


def check(files):
    with tempfile.TemporaryDirectory() as above:
        root = Path(above, "src")
        for name, text in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        run = subprocess.run([sys.executable, CHECK, root], capture_output=True, text=True)
        return run.returncode, run.stdout


class CheckLayers(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        code, out = check({
            "app/startup/Wiring.cpp": '#include "home/MainMenuManager.h"\n',
            "app/startup/AwakeScene.qml": "import Dornel.Shop\n",
            "main.cpp": '#include <QGuiApplication>\n#include "home/MainMenuManager.h"\n',
            "dice/Board.h": '#include "app/player/User.h"\n#include "platform/runtime/Component.h"\n',
            "realtime/Page.qml": "import Dornel.Shop\nimport Dornel.Tournament\n",
            "tournament/EndPage.h": '#include "shop/piggy/Piggy.h"\n',
            "home/Menu.qml": "import Dornel.Realtime\n",
            # Paths that stay in their folder or lead down.
            "dicegrid/Grid.h": '#include <app/player/User.h>\n#include "../dice/Board.h"\n#include "home/Tile.h"\n',
            # One that the build generates.
            "app/config/Setting.cpp": '#include "BuiltInSettings.h"\n',
            "dicegrid/home/Tile.h": "",
            "dicegrid/Grid.qml": 'import "../platform/ui"\nimport "qrc:/qt/qml/Dornel/Tournament"\n',
        })
        self.assertEqual((code, out), (0, ""))

    def test_each_wrong_lean_fails_and_names_its_place(self):
        cases = {
            "an include that points up": ({"app/dialogs/Dialog.cpp": '#include "dice/board/Cup.h"\n'},
                                          "app/dialogs/Dialog.cpp:1: app/ uses dice/"),
            "a QML import that points up": ({"foundation/Widget.qml": "import QtQuick\nimport Dornel.Home\n"},
                                            "foundation/Widget.qml:2: foundation/ uses home/"),
            "a feature that leans on home": ({"shop/Shop.cpp": '#include "home/MainMenuManager.h"\n'},
                                             "shop/Shop.cpp:1: shop/ uses home/"),
            "the stand-in, even from start-up": ({"app/startup/Boot.cpp": '#include "standin/core/Server.h"\n'},
                                                 "app/startup/Boot.cpp:1: app/ uses standin/"),
            "an include in angle brackets": ({"shop/Shop.cpp": "#include <home/MainMenuManager.h>\n"},
                                             "shop/Shop.cpp:1: shop/ uses home/"),
            "an include by a relative path": ({"dice/board/Cup.cpp": '#include "../../home/Menu.h"\n'},
                                              "dice/board/Cup.cpp:1: dice/ uses home/"),
            "the stand-in by a relative path": ({"app/startup/Boot.cpp": '#include "../../../standin/Server.h"\n'},
                                                "app/startup/Boot.cpp:1: app/ uses standin/"),
            "the stand-in from the entry point": ({"main.cpp": '#include "standin/StandIn.h"\n'},
                                                  "main.cpp:1: app/ uses standin/"),
            "an include that climbs out of the source folder and back": (
                {"shop/piggy/UserPiggy.cpp": '#include "../../../src/home/MainMenuManager.h"\n'},
                "shop/piggy/UserPiggy.cpp:1: shop/ uses home/, which stands above it"),
            "an include that leaves the source folder": ({"dice/Board.cpp": '#include "../../build/Board.moc"\n'},
                                                         "dice/Board.cpp:1: dice/ reaches out of the source folder"),
            "an include by an absolute path": ({"shop/Shop.cpp": '#include "/usr/include/shop.h"\n'},
                                               "shop/Shop.cpp:1: shop/ reaches out of the source folder"),
            "a QML import of a folder": ({"foundation/Widget.qml": 'import "../home/menu"\n'},
                                         "foundation/Widget.qml:1: foundation/ uses home/"),
            "a QML import of a module's resources": ({"app/Frame.qml": 'import "qrc:/qt/qml/Dornel/Shop" as Shop\n'},
                                                     "app/Frame.qml:1: app/ uses shop/"),
            "a folder in no layer": ({"extras/Thing.cpp": '#include "platform/runtime/Component.h"\n'},
                                     "extras/ stands in no layer"),
            "a file beside the entry point": ({"main.cpp": "", "Helpers.cpp": ""}, "Helpers.cpp stands in no layer"),
            "a feature that leans on another against the order": (
                {"realtime/Page.cpp": '#include "normalgame/model/NormalGame.h"\n'},
                "realtime/Page.cpp:1: realtime/ uses normalgame/, which the features' order does not allow"),
            "a circle of features": ({"shop/a.cpp": '#include "normalgame/x.h"\n',
                                      "normalgame/b.qml": "import Dornel.Tournament\n",
                                      "tournament/c.h": '#include "shop/y.h"\n'},
                                     "shop/a.cpp:1: shop/ uses normalgame/, which the features' order does not"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, 1)
                self.assertIn(expected, out)

    def test_the_architecture_shows_the_features_order_that_is_checked(self):
        doc = (CHECK.parents[1] / "docs" / "architecture.md").read_text(encoding="utf-8")
        table = re.search(r"^\| Feature \| May use \|\n\|[-|]+\|\n((?:\|.*\n)+)", doc, re.MULTILINE)
        self.assertIsNotNone(table, "docs/architecture.md has no table of what each feature may use")
        shown = {}
        for row in table.group(1).splitlines():
            features, used = row.strip("|").split("|")
            for feature in re.findall(r"`(\w+)/`", features):
                shown[feature] = set(re.findall(r"`(\w+)/`", used))
        self.assertEqual(shown, layers.FEATURE_USES)

        # Each feature finds its place after those that it uses, or they stand in a circle.
        placed = set()
        while left := set(layers.FEATURE_USES) - placed:
            ready = {feature for feature in left if layers.FEATURE_USES[feature] <= placed}
            self.assertTrue(ready, f"the features' order closes a circle among {sorted(left)}")
            placed |= ready


if __name__ == "__main__":
    unittest.main()
