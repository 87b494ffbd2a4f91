"""The captures of a serial link of the machine-guidance protocol family as the host writes
them (serial-<port>.txt, one chunk a line: "<ms> TS|DEV <hex byte> ..."), read into the
byte streams of both sides and cut into frames, for the checkers of both guidance
applications."""

DATA_MAX = 504


def read_capture(path):
    streams = {'TS': bytearray(), 'DEV': bytearray()}
    with open(path, encoding='ascii') as capture:
        for number, line in enumerate(capture, 1):
            words = line.split()
            if len(words) < 3 or not words[0].isdigit() or words[1] not in streams:
                raise ValueError('line %d is no chunk' % number)
            streams[words[1]].extend(bytes.fromhex(''.join(words[2:])))
    return streams


def cut_frames(stream, side, faults):
    """The frames of one side's bytes in order; noise is a fault on the total station's."""
    frames = []
    at = 0
    noise = 0
    while at < len(stream):
        head = stream[at:at + 8]
        if len(head) == 8 and head[0] == 0x9C and head[1] == 0xAE:
            length = head[2] | head[3] << 8
            if 16 <= length <= 16 + DATA_MAX and at + length + 2 <= len(stream):
                frames.append((at, bytes(stream[at:at + length + 2])))
                at += length + 2
                continue
        noise += 1
        at += 1
    if noise and side == 'TS':
        faults.append('TS: %d bytes that form no frame' % noise)
    return frames
