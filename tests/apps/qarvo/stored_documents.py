"""Prints every document of an embedded store as one line: collection, id and version."""
import sqlite3
import sys

connection = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
for collection, document, version in connection.execute("SELECT collection, id, version FROM documents ORDER BY collection, id"):
    print(f"{collection} {document} {version}")
