#!/usr/bin/python3
"""Checks a capture of the machine-system link, serial-<port>.txt as the host writes it
(one chunk a line: "<ms> TS|DEV <hex byte> ..."): every frame of both sides, its marker,
length, kind, the application id its message set gives (13100 the GNSS side, 10142 the
total station), checksum and header; the total station's numbering 17 ... 255, 16, ...;
that each answer names a message of the other side and carries that message's peer byte,
events the peer byte 0 and requests to the GNSS side 3; and each id's parameter layout of
both sets. Bytes the total station writes must all be frames.
Prints "ok: <n> frames" and exits 0, else prints each fault and exits 1."""
import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'Support'))
from guidance_capture import cut_frames, read_capture  # noqa: E402


# Type codes: 1 byte, 4 16-bit, 6 and 7 32-bit, 8 real, 9 narrow text, 'h' the header
# acknowledged, 'r' a reflector list (a count, then as many names and constants).
LAYOUTS = {
    0x1104: [1], 0x1106: [1], 0x1107: [1, 8, 8, 8], 0x1110: [1], 0x1112: [1], 0x1120: [], 0x1121: [4, 8, 8, 8],
    0x1130: [8, 8], 0x1132: [8, 8], 0x1134: [8, 8], 0x1135: [], 0x1138: [8, 8], 0x1194: [8],
    0x1205: [1], 0x1206: [1, 1], 0x1213: [1], 0x1220: [4, 8, 8, 8], 0x1231: [8, 8], 0x1233: [8, 8],
    0x1235: [8, 8], 0x1239: [8, 8], 0x1295: [8], 0x1301: ['h'], 0x1403: [4],
    0x1410: [1, 1, 8] * 3 + [1, 7, 7, 1, 1] + [7] * 6 + [8],
    0x1423: [4, 8, 8, 8], 0x1424: [8, 8, 8], 0x1472: [8, 1, 6, 9], 0x1507: [1],
    0x2101: [], 0x2102: [], 0x2103: [], 0x2104: [], 0x2105: [], 0x2110: [1], 0x2111: [], 0x2120: [], 0x2121: [],
    0x2130: [8], 0x2131: [], 0x2132: [4, 4], 0x2133: [], 0x2140: [8], 0x2141: [8], 0x2150: [1] + [8] * 6,
    0x2160: [8, 8], 0x2161: [8, 8, 8], 0x2162: [8, 8], 0x2163: [1], 0x2164: [1, 8, 8, 8, 8], 0x2165: [1],
    0x2166: [], 0x2170: [8], 0x2171: [], 0x2172: [8, 8, 8, 8], 0x2173: [], 0x2174: [1, 8, 8], 0x2175: [],
    0x2180: [], 0x2181: [], 0x2182: [1, 4, 1], 0x2183: [1], 0x2184: [1], 0x2185: [], 0x2186: [], 0x2187: [9],
    0x2188: [], 0x2190: [8], 0x2194: [1], 0x2195: [],
    0x2205: [1], 0x2220: [6, 6], 0x2221: [4, 4, 9, 8, 8, 8, 8, 8, 7, 7], 0x2231: [8], 0x2233: [4, 4],
    0x2265: [1], 0x2271: [8], 0x2273: [8, 8, 8, 8], 0x2275: [1, 8, 8], 0x2280: [8, 8], 0x2281: [4],
    0x2283: [4, 1], 0x2285: [1], 0x2286: [9, 7], 0x2288: ['r'], 0x2290: [8, 8], 0x2295: [1], 0x2301: ['h'],
    0x2401: [], 0x2402: [], 0x2403: [4], 0x2410: [8, 8, 8, 8, 1, 7, 7, 1, 8, 8, 8], 0x2411: [], 0x2412: [],
    0x2413: [], 0x2414: [], 0x2450: [1], 0x2461: [], 0x2462: [], 0x2463: [], 0x2464: [], 0x2465: [],
    0x2468: [], 0x2471: [4, 4, 6], 0x2472: [8, 1, 6, 9],
    0x2501: [], 0x2502: [], 0x2504: [], 0x2507: [1], 0x2508: [], 0x2509: [],
}
SIZES = {1: 2, 4: 2, 6: 4, 7: 4, 8: 8}


def appl_id(msg_id):
    return {0x1000: 13100, 0x2000: 10142}.get(msg_id & 0xF000, 0)


def skip_text(data, at):
    end = data.find(b'\0', at)
    if end < 0:
        return None
    size = end - at + 1
    return at + size + size % 2


def layout_fits(codes, data):
    """Whether the data holds exactly these parameters."""
    at = 0
    for code in codes:
        if code in SIZES:
            at += SIZES[code]
        elif code == 'h':
            at += 8
        elif code == 9:
            at = skip_text(data, at)
            if at is None:
                return False
        elif code == 'r':
            if len(data) < 2:
                return False
            count = data[0] | data[1] << 8
            at = 2
            for _ in range(count):
                at = skip_text(data, at)
                if at is None:
                    return False
                at += 4
        if at > len(data):
            return False
    return at == len(data)


def check_frame(side, offset, frame, faults):
    where = '%s frame at byte %d' % (side, offset)
    length = frame[2] | frame[3] << 8
    header = frame[8:16]
    msg_id = header[3] | header[4] << 8
    if frame[4] != 0xCC or frame[5] != 3:
        faults.append('%s: kind 0x%02X, format %d' % (where, frame[4], frame[5]))
    if struct.unpack_from('<H', frame, 6)[0] != appl_id(msg_id):
        faults.append('%s: 0x%04X carries application id %d' % (where, msg_id, struct.unpack_from('<H', frame, 6)[0]))
    if (sum(frame[2:length]) + struct.unpack_from('<H', frame, length)[0]) & 0xFFFF != 0:
        faults.append('%s: bad checksum' % where)
    if header[0] != 8 or header[1] != 0 or header[2] != 0x10:
        faults.append('%s: header %s' % (where, header.hex()))
    layout = LAYOUTS.get(msg_id)
    if layout is not None and not layout_fits(layout, frame[16:length]):
        faults.append('%s: 0x%04X does not hold its parameters' % (where, msg_id))
    elif layout is None and side == 'TS':
        faults.append('%s: 0x%04X is no id of either set' % (where, msg_id))
    return {'frame': frame, 'id': msg_id, 'seq': header[5], 'answers': header[6], 'peer': header[7]}


def check_peers(ts_frames, dev_frames, faults):
    """Answers carry the peer byte of what they answer, events 0, requests to the GNSS side 3."""
    dev_by_seq = {}
    for item in dev_frames:
        dev_by_seq[item['seq']] = item
    for item in ts_frames:
        kind = (item['id'] >> 8) & 0xF
        if item['answers']:
            asked = dev_by_seq.get(item['answers'])
            if asked is None:
                faults.append('TS: 0x%04X answers %d, which the machine system never sent' % (item['id'], item['answers']))
            elif item['peer'] != asked['peer']:
                faults.append('TS: 0x%04X answers with peer %d, asked with %d' % (item['id'], item['peer'], asked['peer']))
        elif kind == 4 and item['peer'] != 0:
            faults.append('TS: event 0x%04X with peer %d' % (item['id'], item['peer']))
        elif kind == 1 and item['id'] & 0xF000 == 0x1000 and item['peer'] != 3:
            faults.append('TS: request 0x%04X with peer %d' % (item['id'], item['peer']))


def check_numbering(ts_frames, faults):
    """17 ... 255, 16, ... without a gap from the first frame on; messages the total station
    numbered before the machine system spoke (its start event) were never written."""
    expected = None
    earlier = set()
    if ts_frames and ts_frames[0]['seq'] < 17:
        faults.append('TS: the first frame numbered %d' % ts_frames[0]['seq'])
    for item in ts_frames:
        # A repeated command is answered with the answer kept, byte for byte.
        if item['frame'] in earlier:
            continue
        if expected is not None and item['seq'] != expected:
            faults.append('TS: 0x%04X numbered %d, %d expected' % (item['id'], item['seq'], expected))
        expected = 16 if item['seq'] == 255 else item['seq'] + 1
        earlier.add(item['frame'])


def main(paths):
    faults = []
    count = 0
    for path in paths:
        try:
            streams = read_capture(path)
        except (OSError, ValueError) as error:
            faults.append('%s: %s' % (path, error))
            continue
        checked = {}
        for side in ('DEV', 'TS'):
            checked[side] = [check_frame(side, offset, frame, faults)
                             for offset, frame in cut_frames(streams[side], side, faults)]
            count += len(checked[side])
        check_numbering(checked['TS'], faults)
        check_peers(checked['TS'], checked['DEV'], faults)
        ts_seqs = {item['seq'] for item in checked['TS']}
        for item in checked['DEV']:
            if item['answers'] and item['answers'] not in ts_seqs:
                faults.append('DEV: 0x%04X answers %d, which the total station never sent' % (item['id'], item['answers']))
    for fault in faults:
        print(fault)
    if not faults:
        print('ok: %d frames' % count)
    return 1 if faults or not paths else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
