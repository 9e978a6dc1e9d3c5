"""Packs small projects with the real tools and reads what comes out."""
import contextlib
import io
import json
import re
import struct
import subprocess
import sys
import tempfile
import unittest.mock
import wave
import zipfile
from pathlib import Path
from xml.etree import ElementTree

REPOSITORY = Path(__file__).resolve().parents[2]
sys.dont_write_bytecode = True
sys.path.insert(0, str(REPOSITORY / "tools"))

from packer import cli
from packer.art.studio import Studio

HEAD = 'syntax = "proto2"; package Trelvonic.Config;\n'
RESOURCE_TABLES = "Sprite Plist Frames SkeletonAnims SequenceAnims PartucleAnims CcbiAnims Sounds".split()
SCHEMA = {
    "proto/config/array.proto": HEAD + "message IntArray { repeated int32 array = 1; }",
    "proto/config/resource.proto": (REPOSITORY / "proto/config/resource.proto").read_text(),
    "proto/config/game.proto": HEAD
    + """import "config/array.proto";
        message CharacterInitDataConfig { optional int32 id = 1; optional int32 data = 2; }
        message UnitConfig {
          enum Side { Wei = 1; Shu = 2; }
          optional int32 id = 1;
          optional string name = 2;
          optional int32 next = 3;  // -> unit
          optional int32 head = 4;  // its picture -> res
          repeated IntArray drops = 5;
          optional double rate = 6;
          optional Side side = 7;
        }""",
    "proto/config/tables.txt": "2 Unit\n3 CharacterInitData\n" + "".join(f"1 {name}\n" for name in RESOURCE_TABLES),
    "proto/protocol/login.proto": 'syntax = "proto2"; package Trelvonic.Protocol; message Login {}',
    "proto/protocol/messages.txt": "1004 Login\n",
}
UNITS, ART, TEXTS = "content/a/tables/unit.textproto", "content/a/art.txt", "content/a/texts.txt"


class PackerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write(SCHEMA)

    def write(self, files):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text, encoding="utf-8")

    def run_packer(self, *options):
        with contextlib.redirect_stderr(io.StringIO()) as said, unittest.mock.patch.dict("os.environ", PACK_LENIENT=""):
            return cli.main(["--root", str(self.root), "--out", str(self.out), *options]), said.getvalue()

    def pack(self, files, *options):
        self.write(files)
        self.assertEqual(self.run_packer(*options), (0, ""))

    def decoded(self, message="GameConfig", file="all_config_data"):
        """The data as protoc reads it with the packed descriptors, on one line."""
        descriptors = self.root / "all.pb"
        descriptors.write_bytes(b"".join({path.read_bytes() for path in (self.out / "config/pbs").iterdir()}))
        data = zipfile.ZipFile(self.out / f"config/datas/{file}.zip").read(f"{file}.data")
        self.assertEqual(data, (self.out / f"config/datas/{file}.data").read_bytes())
        command = [
            "protoc",
            f"--descriptor_set_in={descriptors}",
            f"--decode=Trelvonic.Config.{message}",
            f"config/{message}.proto",
        ]
        text = subprocess.run(command, input=data, capture_output=True, check=True).stdout
        return " ".join(text.decode("unicode_escape").encode("latin-1").decode().split())

    def size_of(self, picture):
        return struct.unpack(">II", (self.out / "img" / picture).read_bytes()[16:24])

    def test_rows_of_files_and_scripts_reach_the_data_in_id_order(self):
        self.pack(
            {
                UNITS: 'row { id: 9 name: "关#羽" next: -1 drops { array: [6, 1] } drops { array: 2 } rate: 0.5 side: Shu }',
                "content/a/tables/count.py": 'def tables(rows): return {"characterinitdata": [{"id": 1, "data": len(rows("unit"))}]}',
                "content/b/tables/more.py": 'def tables(): return {"unit": [{"id": 3, "drops": [[7, 8]]}]}',
                "content/a/tables/late.py": 'def columns(rows): return {"unit": {3: {"next": rows("unit")[-1]["id"]}}}',
            }
        )
        self.assertIn(
            'unit { id: 3 next: 9 drops { array: 7 array: 8 } } unit { id: 9 name: "关#羽" next: -1 '
            "drops { array: 6 array: 1 } drops { array: 2 } rate: 0.5 side: Shu }",
            self.decoded(),
        )
        self.assertIn("characterinitdata { id: 1 data: 2 }", self.decoded())
        self.assertIn(
            "mapfiledindex_2config { unit { id: 3 index: 1 } unit { id: 9 index: 2 } }",
            self.decoded("IdMappingConfig", "mapping_id_data"),
        )

    def test_a_traditional_build_converts_texts_rows_and_word_pictures(self):
        self.pack(
            {
                UNITS: 'row { id: 1 name: "关羽" }',
                TEXTS: 'a %{b} = "开启 "\n7 = 一\\n二 = 三',
                ART: "w.png words 80x40 关\nt.png words 80x40 關",
            },
            "--language",
            "zhtw",
        )
        self.assertEqual(json.loads((self.out / "localization/zhtw").read_bytes()), {"a %{b}": "開啟 ", "7": "一\n二 = 三"})
        self.assertIn('name: "關羽"', self.decoded())
        self.assertIn("characterinitdata { id: 24 data: 2 }", self.decoded())
        self.assertEqual((self.out / "img/w.png").read_bytes(), (self.out / "img/t.png").read_bytes())

    def test_faults_are_reported_at_their_line(self):
        layout = "content/a/layouts/A.ccbi"
        cases = (
            [  # file, its text with the fault on the second line, a word of the message, whether --lenient lets it pass
                (UNITS, "row { id: 1 }\nrow { id: 1 }", "already", False),
                (UNITS, "\nrow { id: 1 nmae: 2 }", "nmae", False),
                (UNITS, "\nrow { id: 3000000000 }", "int32", False),
                (UNITS, "\nrow { id: 1 next: 1 next: 1 }", "next", False),
                (UNITS, "\nrow { id: 1 ", "ends", False),
                (UNITS, "\nrow { id: 1 next: 2 }", "unit 2", True),
                (UNITS, "\nrow { id: 1 head: 3000001 }", "3000001", True),
                (TEXTS, "k = 一\nk = 二", "another text", False),
                ("src/a.cpp", '// _tr("old")\nshow(_tr("absent"), _tr("prefix_" + x));', "absent", True),
                (layout, '<a>\n<b image="#none.png" other="#row{i}.png" color="#ffeedd"/></a>', "none.png", True),
                (layout, '<a>\n<b text="@absent"/></a>', "absent", True),
                (layout, "<a>\n</b>", "mismatched", False),
                (ART, "\na.png nothing 8", "nothing", False),
                (ART, "\na.png star 8 id=5000001", "sequenceanims", False),
                (ART, "[sheet a.plist]\na.png star 8 colour=red", "colour", False),
                (ART, "a.png star 8\na.png star 9", "already", False),
                ("content/a/sounds.txt", "\na.wav + bell H4", "H4", False),
            ]
        )
        for file, text, word, forgivable in cases:
            with self.subTest(text):
                self.write({file: text})
                status, said = self.run_packer()
                lenient_status, _ = self.run_packer("--lenient")
                (self.root / file).unlink()
                self.assertEqual((status, lenient_status), (1, 0 if forgivable else 1))
                self.assertRegex(said, rf"\A{file}:2: error: .*{word}.*\n\Z")

    def test_art_lines_give_sheets_files_and_resource_rows(self):
        self.pack(
            {
                ART: """[sheet ui/ui.plist] id=2000007
            ok*.png button 90x40 好
            star_{1..2}.png star 20 {red,blue} id=3000010
            [folder fx]
            big.png fill 30x10 id=1000001
            hit_%02d.png impact 40 frames=3 ms=50 id=5000001
            dust.plist burst - id=6000001
            ring.xml rays 20 motion=spin id=4000001
            n.fnt font 20 chars=胜"""
            },
            "--dense",
        )
        frames = {
            frame.get("name"): [int(frame.get(side)) for side in "xywh"]
            for frame in ElementTree.parse(self.out / "img/ui/ui.plist").getroot()
        }
        self.assertEqual(set(frames), {"ok.png", "ok_pressed.png", "ok_disabled.png", "star_1.png", "star_2.png"})
        width, height = self.size_of("ui/ui.png")
        pixels = [(x + i, y + j) for x, y, w, h in frames.values() for i in range(w) for j in range(h)]
        self.assertEqual(
            len(pixels),
            len({(x, y) for x, y in pixels if x < width and y < height}),
            "frames overlap or leave the sheet",
        )
        self.assertEqual(
            (self.size_of("ui/ui@2x.png"), self.size_of("fx/big@2x.png")), ((2 * width, 2 * height), (60, 20))
        )
        for row in (
            'id: 3000011 plist: 2000007 playstates: "star_2.png"',
            'id: 1000001 path: "fx/big.png"',
            'path: "fx/hit.plist"',
            'pattern: "hit_%02d.png" from: 1 to: 3 duration: 50',
            'folder: "fx" name: "dust.plist" isloop: 0',
            'folder: "fx" name: "ring" size: 1',
        ):
            self.assertIn(row, self.decoded())
        self.assertLessEqual(
            {"ring.xml", "ring0.plist", "ring0.png"}, {path.name for path in (self.out / "img/fx/ring").iterdir()}
        )
        self.assertIn(f"char id={ord('胜')} ", (self.out / "img/fx/n.fnt").read_text())

    def test_a_close_up_sheet_is_drawn_again_at_its_zoom(self):
        self.pack({ART: "[sheet ui/faces.plist] closeup=3\nface.png fill 30x10\n[sheet ui/ui.plist]\nplain.png fill 30x10\n"
                        "[sheet ui/cells.plist] zoomed=3\ncell.png fill 20x20"})
        for sheet, twin in (("faces", "@zoom"), ("cells", "@zoomed")):
            width, height = self.size_of(f"ui/{sheet}.png")
            self.assertEqual(self.size_of(f"ui/{sheet}{twin}.png"), (3 * width, 3 * height))
        self.assertFalse((self.out / "img/ui/ui@zoom.png").exists())
        self.assertFalse((self.out / "img/ui/cells@zoom.png").exists(), "a zoomed twin is not taken always")

    def test_a_close_up_folder_cuts_its_pictures_at_their_zoom_in_tiles(self):
        self.pack({ART: "[folder ground] closeup=3\nfield.png fill 300x140\n[folder ground]\nmist.png fill 300x140\n"
                        "[folder ground] zoomed=3\nflag.png fill 20x30"})
        tiles = self.out / "img/ground/field@zoom"
        self.assertEqual((tiles / "tiles.txt").read_text(), "zoom=3 side=128 columns=3 rows=2\n")
        self.assertEqual(
            {name.name: self.size_of(f"ground/field@zoom/{name.name}") for name in tiles.glob("*.png")},
            {"0_0.png": (384, 384), "1_0.png": (384, 384), "2_0.png": (132, 384),
             "0_1.png": (384, 36), "1_1.png": (384, 36), "2_1.png": (132, 36)},
        )
        # The picture itself keeps its size, and gets no whole twin at the zoom; other sections get no tiles.
        self.assertEqual(self.size_of("ground/field.png"), (300, 140))
        self.assertFalse((self.out / "img/ground/field@zoom.png").exists())
        self.assertFalse((self.out / "img/ground/mist@zoom").exists())
        # A picture read whole while the camera is closed in gets its twin whole, and no tiles.
        self.assertEqual(self.size_of("ground/flag@zoomed.png"), (60, 90))
        self.assertFalse((self.out / "img/ground/flag@zoom").exists())

    def test_a_second_run_touches_only_what_changed(self):
        self.pack({ART: "kept.png star 8\nlost.png star 9\ngone.png star 10\nedited.png star 11", "out/foreign": ""})
        written = (self.out / "img/kept.png").stat().st_mtime_ns
        (self.out / "img/lost.png").unlink()
        self.pack({})
        self.assertEqual(self.size_of("lost.png"), (9, 9))
        self.pack({ART: "kept.png star 8\nedited.png star 12"})
        self.assertEqual((self.out / "img/kept.png").stat().st_mtime_ns, written)
        self.assertEqual(self.size_of("edited.png"), (12, 12))
        self.assertFalse((self.out / "img/gone.png").exists())
        self.assertTrue((self.out / "foreign").exists())

    def test_a_run_for_the_build_lists_what_it_read_and_wrote_but_its_byproduct(self):
        (self.root / "src/view").mkdir(parents=True)
        (self.root / "src/view/Shown.cpp").write_text('auto text = _tr("missing");')
        stamp, listed = self.root / "stamps/content", self.root / "stamps/content.d"
        tables = self.out / "config/datas/all_config_data.data"
        common = ["--stamp", str(stamp), "--depfile", str(listed)]
        self.pack({ART: "kept.png star 8"}, "--only", "content", *common, "--byproduct", str(tables))
        rule = listed.read_text()
        self.assertTrue(rule.startswith(f"{stamp}:") and stamp.exists())
        for path in (self.root / ART, self.root / "content/a", self.out / "img/kept.png", self.out / ".packed.json"):
            self.assertIn(f" {path} ", rule)
        self.assertNotIn(f" {tables} ", rule)
        self.assertNotIn("Shown.cpp", rule)

        # The code is checked apart, and a fault leaves the stamp as it was.
        written = stamp.stat().st_mtime_ns
        code, said = self.run_packer("--only", "code", *common)
        self.assertEqual((code, stamp.stat().st_mtime_ns), (1, written))
        self.assertIn('no text for "missing"', said)
        self.pack({"content/a/texts.txt": "missing = 缺"}, "--only", "content", *common)
        self.assertEqual(self.run_packer("--only", "code", *common), (0, ""))
        self.assertIn(f" {self.root / 'src/view/Shown.cpp'} ", listed.read_text())
        self.assertIn(f" {self.root / 'src/view'} ", listed.read_text())

    def test_a_looping_sound_is_exactly_as_long_as_its_score(self):
        self.pack({"content/a/sounds.txt": "img/v.wav loop=1 id=5\n+ zither A4 - C5 . step=0.25\n+ drum 90"})
        with wave.open(str(self.out / "img/v.wav")) as sound:
            self.assertEqual(sound.getnframes(), sound.getframerate())
        self.assertIn('sounds { id: 5 sounds_path: "v.wav" }', self.decoded())

    def test_every_recipe_and_every_look_can_be_drawn(self):
        looks = (REPOSITORY / "content/portraits/art.txt").read_text(encoding="utf-8")
        lines = [f"{name}.png {name} 64" + " broadsword" * (name == "icon") for name in Studio({}).recipes]
        lines += [f"look_{name}.png portrait 24x30 like={name}" for name in re.findall(r"^\[look (\w+)", looks, re.M)]
        self.pack({ART: looks + "\n".join(lines)})


if __name__ == "__main__":
    unittest.main()
