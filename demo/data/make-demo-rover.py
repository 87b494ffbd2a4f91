#!/usr/bin/env python3
"""Writes demo-rover.nmea: what a receiver's log holds while its rover stands beside point
31 of the demo points, for the receiver's stake-out from NMEA (`--gnss-nmea`).

A comment line first, as loggers head their logs, then sixteen seconds at 1 Hz from
09:30:00, each second RMC, GGA, GST and the receiver maker's own error estimate (PSRFEPE,
which the host passes over), with CR LF line ends as receivers write them: the fix is fixed ambiguities in the GN talker, lost in second 2
(no position fields), regained in second 3 from the GP talker, and in second 4 one GGA has
a spoilt character, so its checksum no longer holds and the host skips it. The rover's pole
foot is (3000.4, 6000.3, 126.1) in the demo's site system (a transverse Mercator on WGS84
at 47.2 N 8.4 E, false origin 2000 / 5000), its antenna 2 m above; the GGA height is given
as altitude above the geoid plus a geoid separation of 47.5 m. The geographic position
comes from PROJ's cs2cs. Given a path, it writes there instead.
"""
import argparse
import os
import subprocess

SITE = "+proj=tmerc +lat_0=47.2 +lon_0=8.4 +k=1 +x_0=2000 +y_0=5000 +datum=WGS84 +units=m"
FOOT = (3000.4, 6000.3, 126.1)
ANTENNA = 2.0
SEPARATION = 47.5
SECONDS = 16


def geographic(east, north):
    out = subprocess.run(["cs2cs", *SITE.split(), "+to", "+proj=longlat", "+datum=WGS84", "-f", "%.10f"],
                         input=f"{east} {north}\n", capture_output=True, text=True, check=True).stdout
    lon, lat = out.split()[:2]
    return float(lat), float(lon)


def angle(degrees, digits, positive, negative):
    whole = int(abs(degrees))
    return f"{whole:0{digits}d}{(abs(degrees) - whole) * 60.0:011.8f},{positive if degrees >= 0 else negative}"


def sentence(body):
    checksum = 0
    for c in body:
        checksum ^= ord(c)
    return f"${body}*{checksum:02X}\r\n"


def second(n, lat, lon):
    talker = "GP" if n == 3 else "GN"
    time = f"0930{n:02d}.00"
    position = angle(lat, 2, "N", "S") + "," + angle(lon, 3, "E", "W")
    if n == 2:
        return (sentence(f"{talker}RMC,{time},V,,,,,0.01,,010127,,,A") +
                sentence(f"{talker}GGA,{time},,,,,0,00,99.9,,M,,M,,"))
    altitude = FOOT[2] + ANTENNA - SEPARATION
    gga = sentence(f"{talker}GGA,{time},{position},4,14,0.7,{altitude:.3f},M,{SEPARATION},M,1.0,0000")
    if n == 4:
        gga = gga[:20] + "7" + gga[21:]
    return (sentence(f"{talker}RMC,{time},A,{position},0.01,,010127,,,A") + gga +
            sentence(f"GLGST,{time},0.8,0.012,0.008,30.0,0.007,0.006,0.015") +
            sentence(f"PSRFEPE,{time},A,0.7,0.014,0.015,0.0,0.0"))


def main(path):
    lat, lon = geographic(FOOT[0], FOOT[1])
    with open(path, "w", newline="") as out:
        out.write("# rover beside point 31 of the demo points, 1 Hz\r\n")
        for n in range(SECONDS):
            out.write(second(n, lat, lon))


if __name__ == "__main__":
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("path", nargs="?", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "demo-rover.nmea"),
                        help="the file to write (default: %(default)s)")
    main(parser.parse_args().path)
