#!/usr/bin/env python3
"""The layering check fails on each way a folder can lean the wrong way, and passes a tree that leans right."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check-layers"


def check(files):
    with tempfile.TemporaryDirectory() as root:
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
            "dice/Board.h": '#include "app/player/User.h"\n#include "platform/runtime/Component.h"\n',
            "realtime/Page.qml": "import Dornel.Shop\nimport Dornel.Tournament\n",
            "tournament/EndPage.h": '#include "shop/piggy/Piggy.h"\n',
            "home/Menu.qml": "import Dornel.Realtime\n",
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
            "a circle of features": ({"shop/a.cpp": '#include "normalgame/x.h"\n',
                                      "normalgame/b.qml": "import Dornel.Tournament\n",
                                      "tournament/c.h": '#include "shop/y.h"\n'},
                                     "in a circle, normalgame -> tournament -> shop -> normalgame"),
        }
        for name, (files, expected) in cases.items():
            with self.subTest(name):
                code, out = check(files)
                self.assertEqual(code, 1)
                self.assertIn(expected, out)


if __name__ == "__main__":
    unittest.main()
