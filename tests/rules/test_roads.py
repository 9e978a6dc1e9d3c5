"""The client keeps to one road for layouts and one for requests.

A layout is bound through engine::LayoutBinding's `outlet` and `on`; the old alias names must not come back.
Views and controllers never talk to the network layer or the spinner: a request is a model's `Request`.
"""
import re
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
CLIENT = REPOSITORY / "src" / "client"
sys.dont_write_bytecode = True

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inc"}
# Anywhere in the client.
OLD_BINDING = re.compile(r"\b(ccbRegisterPkg|addFunc|addProperty)\b")
# In the folders of views and controllers.
SCREEN_FOLDERS = ("view", "controller")
OWN_REQUEST = re.compile(r"\bnet\(\)|\bsendWithSpinner\b|\bhideLoading\b")


def sources(root):
    for path in sorted(root.rglob("*")):
        if path.suffix in SOURCE_SUFFIXES and path.is_file():
            yield path


def strays(client):
    """Every line under `client` that leaves the roads, as 'file:line: rule' lines."""
    found = []
    for path in sources(client):
        relative = path.relative_to(client).as_posix()
        is_screen = relative.split("/", 1)[0] in SCREEN_FOLDERS
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            if match := OLD_BINDING.search(line):
                found.append(f"src/client/{relative}:{number}: \"{match.group(1)}\" is gone: bind with "
                             "engine::LayoutBinding's outlet and on")
            if is_screen and (match := OWN_REQUEST.search(line)):
                found.append(f"src/client/{relative}:{number}: a view or controller uses \"{match.group(0)}\": "
                             "send through a model's Request")
    return found


class Roads(unittest.TestCase):
    def test_the_client_keeps_to_its_roads(self):
        found = strays(CLIENT)
        if found:
            self.fail("\n" + "\n".join(found))

    def test_a_planted_stray_is_found_where_it_breaks_a_rule(self):
        planted = {
            "view/shop/ShopView.cpp": "  pkg.addFunc(\"buyHandler\", this, &ShopView::buy);\n",
            "controller/shop/ShopController.cpp": "  net().send(request);\n",
            "view/shop/ShopPopup.cpp": "  prompts().hideLoading();\n",
            "model/shop/Shop.cpp": "  net().send(request);\n  sendWithSpinner(request);\n",
            "model/shop/Stock.h": "  void addProperty(int id);\n",
            "view/shop/Price.h": "  void addPropertyRow();\n  int planet() const;\n",
        }
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in planted.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            found = [line.split(": ", 1)[0] for line in strays(root)]
        self.assertEqual(found, ["src/client/controller/shop/ShopController.cpp:1",
                                 "src/client/model/shop/Stock.h:1",
                                 "src/client/view/shop/ShopPopup.cpp:1",
                                 "src/client/view/shop/ShopView.cpp:1"])


if __name__ == "__main__":
    unittest.main()
