"""Gives the player of an embedded store a party of three characters of the design data in place of the
characters it has, so that a battle has fighters whatever the new account started with."""
import json
import sqlite3
import sys

PARTY = ["chara_warden", "chara_ember", "chara_frost"]

connection = sqlite3.connect(sys.argv[1])
rows = connection.execute("SELECT collection, id, fields, version FROM documents WHERE collection LIKE '%/Character'").fetchall()
if not rows:
    sys.exit("the store holds no character")
collection, _, fields, version = rows[0]
connection.execute("DELETE FROM documents WHERE collection = ?", (collection,))
for slot, character in enumerate(PARTY, 1):
    document = json.loads(fields)
    document.update({"Id": character, "EquippedSlot": slot, "Level": 10})
    connection.execute("INSERT INTO documents (collection, id, fields, version) VALUES (?, ?, ?, ?)",
                       (collection, character, json.dumps(document, separators=(",", ":")), version))
connection.commit()
