#!/usr/bin/python3
"""Checks a capture of the machine-guidance link, serial-<port>.txt as the host writes it
(one chunk a line: "<ms> TS|DEV <hex byte> ..."): every frame of both sides, its marker,
length, kind, application id, checksum and header, the total station's numbering, that
each answer names a message the other side sent, and each id's parameter layout. Bytes the
total station writes must all be frames; the machine PC's side may carry noise.
Prints "ok: <n> frames" and exits 0, else prints each fault and exits 1."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Support'))
from guidance_capture import cut_frames, read_capture  # noqa: E402

APPL_ID = 10140

# The parameters of each id as type codes: 1 byte, 3/4 16-bit, 5/6 32-bit, 8 real,
# 9 narrow text, 10 wide text, 'b' byte block, 'h' the acknowledged header.
MEASURED = [8, 8, 8, 8, 10, 8, 8, 8]
SETUP = [1, 1, 10, 10] + [8] * 9
LAYOUTS = {
    0x1101: [], 0x1102: MEASURED, 0x1103: [8, 8, 8, 10, 8, 8, 8], 0x1104: MEASURED, 0x1105: [], 0x1106: [],
    0x1201: [10, 10, 8, 8, 8, 8],
    0x1202: [8, 10, 9, 6, 6, 8, 10, 10, 1, 1, 1, 1] + [8] * 8 + [1],
    0x1203: SETUP, 0x1204: [1, 1, 9, 8], 0x1205: [4, 'b'], 0x1206: [4, 'b'], 0x1207: [4, 'b'],
    0x1301: ['h'],
    0x1401: [], 0x1402: [], 0x1403: [8] * 6, 0x1404: [], 0x1405: [8, 8], 0x1406: [], 0x1407: [1, 6, 10],
    0x1408: [], 0x1409: [], 0x140A: [], 0x140B: [], 0x140C: [], 0x140D: [], 0x1411: [], 0x1412: [],
    0x1413: SETUP, 0x1414: [1, 10, 10, 8, 8, 8, 8], 0x1415: [],
    0x1501: [1], 0x1502: [], 0x1503: [], 0x1504: [], 0x1505: [], 0x1506: [], 0x1507: [], 0x1509: [],
    0x150A: [], 0x150B: [],
    0x2101: [], 0x2102: [], 0x2103: [], 0x2104: [], 0x2105: [10], 0x2106: [], 0x2107: [8, 8, 8], 0x2108: [],
    0x2109: [], 0x210A: [8] * 6, 0x210B: [], 0x210D: [5], 0x210E: [], 0x210F: [], 0x2110: [10],
    0x2111: [9, 4, 4, 'b'], 0x2112: [9, 4], 0x2113: [], 0x2114: [4, 4, 'b'], 0x2115: [10, 4],
    0x2116: [4, 4, 'b'], 0x2117: [4],
    0x2201: [8, 8, 10, 3, 8, 8], 0x2202: [8], 0x2203: [8], 0x2204: [], 0x2301: ['h'],
}
SIZES = {1: 2, 3: 2, 4: 2, 5: 4, 6: 4, 8: 8}
# The stop and the shutdown are acknowledged once carried out, without data.
LATE_ACKNOWLEDGED = (0x210F, 0x2113)


def layout_fits(codes, data):
    """Whether the data holds exactly these parameters."""
    at = 0
    for code in codes:
        if code in SIZES:
            at += SIZES[code]
        elif code == 'h':
            at += 8
        elif code == 9:
            end = data.find(b'\0', at)
            if end < 0:
                return False
            size = end - at + 1
            at += size + size % 2
        elif code == 10:
            while True:
                if at + 2 > len(data):
                    return False
                unit = data[at] | data[at + 1] << 8
                at += 2
                if unit == 0:
                    break
        elif code == 'b':
            if at + 2 > len(data):
                return False
            length = data[at] | data[at + 1] << 8
            at += 2 + length + length % 2
        if at > len(data):
            return False
    return at == len(data)


def check_frame(side, offset, frame, faults, commands):
    where = '%s frame at byte %d' % (side, offset)
    length = frame[2] | frame[3] << 8
    if frame[4] != 0xCC:
        faults.append('%s: kind 0x%02X' % (where, frame[4]))
    if side == 'TS' and frame[5] != 3:
        faults.append('%s: byte 5 is %d' % (where, frame[5]))
    if struct.unpack_from('<H', frame, 6)[0] != APPL_ID:
        faults.append('%s: application id %d' % (where, struct.unpack_from('<H', frame, 6)[0]))
    if (sum(frame[2:length]) + struct.unpack_from('<H', frame, length)[0]) & 0xFFFF != 0:
        faults.append('%s: bad checksum' % where)
    header = frame[8:16]
    if header[0] != 8 or header[1] != 0 or header[2] != 0x10 or header[7] != 0:
        faults.append('%s: header %s' % (where, header.hex()))
    msg_id = header[3] | header[4] << 8
    data = frame[16:length]
    layout = LAYOUTS.get(msg_id)
    if msg_id == 0x1301 and commands.get(header[6]) in LATE_ACKNOWLEDGED:
        layout = []
    if layout is not None and not layout_fits(layout, data):
        faults.append('%s: 0x%04X does not hold its parameters' % (where, msg_id))
    elif msg_id not in LAYOUTS and side == 'TS':
        faults.append('%s: 0x%04X is no id of the protocol' % (where, msg_id))
    return msg_id, header[5], header[6]


def main(paths):
    faults = []
    count = 0
    for path in paths:
        try:
            streams = read_capture(path)
        except (OSError, ValueError) as error:
            faults.append('%s: %s' % (path, error))
            continue
        sent = {'TS': set(), 'DEV': set()}
        checked = {}
        # The machine PC's commands by their numbers, for the answers that depend on them.
        commands = {}
        for side in ('DEV', 'TS'):
            checked[side] = []
            for offset, frame in cut_frames(streams[side], side, faults):
                checked[side].append((frame,) + check_frame(side, offset, frame, faults, commands))
                sent[side].add(frame[13])
                count += 1
            if side == 'DEV':
                commands = {seq: msg_id for _, msg_id, seq, _ in checked['DEV']}
        expected = None
        earlier = set()
        for frame, msg_id, seq, answers in checked['TS']:
            # A repeated request is answered with the answer kept, byte for byte.
            if frame not in earlier:
                if expected is not None and seq != expected:
                    faults.append('TS: 0x%04X numbered %d, %d expected' % (msg_id, seq, expected))
                expected = 16 if seq == 255 else seq + 1
            if answers and answers not in sent['DEV']:
                faults.append('TS: 0x%04X answers %d, which the machine PC never sent' % (msg_id, answers))
            earlier.add(frame)
        for frame, msg_id, seq, answers in checked['DEV']:
            if answers and answers not in sent['TS']:
                faults.append('DEV: 0x%04X answers %d, which the total station never sent' % (msg_id, answers))
    for fault in faults:
        print(fault)
    if not faults:
        print('ok: %d frames' % count)
    return 1 if faults or not paths else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
