#!/usr/bin/env python3
"""How often the name test refuses or tells ordinary real names, and for which words.

    python3 tools/real_names_told.py [build folder, default build] [words shown, default 40]

The held-out names: the given parts of jieba's three-character names of people (part of speech nr)
whose first character is a one-character surname of data/tables/surnames.tsv, both given characters of
the name pool (which drops jieba's titles and transliterations: 先生, 师叔, 斯特), the 900 borne by the
most people (corpus use alone would rank famous people first), each after the 100 commonest surnames.
Writes them to <build>/data/real_names.tsv, runs <build>/bin/qtv-nametest-list over them and prints
the share refused and told, over all names and over those whose word takes in the surname (a word of
the given pair alone is told after every surname alike), with the words told most often.
"""
import collections
import os
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
JIEBA = '/usr/lib/python3/dist-packages/jieba/dict.txt'
GIVEN_PAIRS = 900
SURNAMES = 100


def first_column(path, header):
    with open(path, encoding='utf-8') as f:
        return [line.split('\t')[0].rstrip('\n') for line in f
                if not line.startswith('#') and not line.startswith(header + '\t')]


def held_out_names():
    surnames = [s for s in first_column(os.path.join(ROOT, 'data/tables/surnames.tsv'), 'surname') if s]
    single = {s for s in surnames if len(s) == 1}
    pool = set(first_column(os.path.join(ROOT, 'data/tables/name_pool.tsv'), 'char'))
    people, uses = collections.Counter(), collections.Counter()
    with open(JIEBA, encoding='utf-8') as f:
        for line in f:
            word, freq, tag = (line.split() + ['', '', ''])[:3]
            if tag != 'nr' or len(word) != 3 or word[0] not in single:
                continue
            given = word[1:]
            if given[0] in pool and given[1] in pool:
                people[given] += 1
                uses[given] += int(freq)
    pairs = sorted(people, key=lambda g: (-people[g], -uses[g]))[:GIVEN_PAIRS]
    return [f'{s}-{g}' for s in surnames[:SURNAMES] for g in pairs]


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'build')
    shown = int(sys.argv[2]) if len(sys.argv) > 2 else 40
    names = held_out_names()
    listing = os.path.join(build, 'data', 'real_names.tsv')
    with open(listing, 'w', encoding='utf-8') as f:
        f.write(''.join(n + '\n' for n in names))
    out = subprocess.run([os.path.join(build, 'bin', 'qtv-nametest-list'), listing], capture_output=True,
                         text=True, check=True).stdout
    rows = [line.split('\t') for line in out.splitlines() if line]
    total = len(rows)

    def share(count):
        return f'{count} ({100 * count / total:.2f} %)'

    through_surname = [r for r in rows if r[3] != r[0].split('-', 1)[1]]
    for title, subset in (('all names', rows), ('word takes in the surname', through_surname)):
        verdicts = collections.Counter(r[2] for r in subset)
        print(f'{title}: refused {share(verdicts["refused"])}, told {share(verdicts["told"])} of {total}')
    for verdict in ('refused', 'told'):
        words = collections.Counter(f'{r[4]}/{r[5]}' for r in rows if r[2] == verdict)
        print(f'{verdict}, most often:', '  '.join(f'{w} {c}' for w, c in words.most_common(shown)))


if __name__ == '__main__':
    main()
