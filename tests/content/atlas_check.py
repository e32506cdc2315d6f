#!/usr/bin/env python3
"""Runs scripts/make-atlases over a copy of the design data and checks that the shipped atlases are its
output byte for byte, and that every manifest places each sprite inside its picture, apart from the
others, and with something drawn in it.

    atlas_check.py SOURCE_DIR WORK_DIR
"""
import json
import os
import shutil
import struct
import subprocess
import sys
import zlib


def rgba_rows(path):
    """The rows of an 8-bit RGBA PNG as byte strings (the atlases are written that way, unfiltered)."""
    with open(path, 'rb') as picture:
        data = picture.read()
    position, width, height, packed = 8, 0, 0, b''
    while position < len(data):
        length, kind = struct.unpack('>I4s', data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b'IHDR':
            width, height = struct.unpack('>II', body[:8])
        elif kind == b'IDAT':
            packed += body
        position += 12 + length
    raw = zlib.decompress(packed)
    stride = width * 4 + 1
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


def check_manifest(folder, name, failures):
    with open(os.path.join(folder, name + '.spriteatlas'), encoding='utf-8') as manifest:
        sprites = json.load(manifest)['sprites']
    width, height, rows = rgba_rows(os.path.join(folder, name + '.png'))
    boxes = []
    for sprite, place in sorted(sprites.items()):
        x, y, w, h = place['x'], place['y'], place['w'], place['h']
        if w <= 0 or h <= 0 or x < 0 or y < 0 or x + w > width or y + h > height:
            failures.append(f'{name}/{sprite}: {place} is outside the {width}x{height} picture')
            continue
        for other, (ox, oy, ow, oh) in boxes:
            if x < ox + ow and ox < x + w and y < oy + oh and oy < y + h:
                failures.append(f'{name}/{sprite} overlaps {other}')
        boxes.append((sprite, (x, y, w, h)))
        if not any(rows[row][column * 4 + 3] for row in range(y, y + h) for column in range(x, x + w)):
            failures.append(f'{name}/{sprite} is empty')


def main():
    source, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    content = os.path.join(work, 'content')
    for folder in ('excel', 'data'):
        shutil.copytree(os.path.join(source, 'content', folder), os.path.join(content, folder))
    subprocess.run([sys.executable, os.path.join(source, 'scripts', 'make-atlases'), '--content', content, '--source', source],
                   check=True, stdout=subprocess.DEVNULL)
    made, shipped = os.path.join(content, 'atlas'), os.path.join(source, 'content', 'atlas')
    failures = []
    for file in sorted(os.listdir(made)):
        with open(os.path.join(made, file), 'rb') as ours, open(os.path.join(shipped, file), 'rb') as theirs:
            if ours.read() != theirs.read():
                failures.append(f'content/atlas/{file} differs from the output of scripts/make-atlases: run it again')
        if file.endswith('.spriteatlas'):
            check_manifest(made, file[:-len('.spriteatlas')], failures)
    print('\n'.join(failures) if failures else f'{len(os.listdir(made))} atlas files match the script')
    return 1 if failures else 0


sys.exit(main())
