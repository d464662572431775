#!/usr/bin/env python3
"""Extract the wire schema tables from the design notes and write out_base.proto and brel.proto.

usage: extract_schema.py NOTES_DIR OUT_DIR
"""
import re
import sys
from pathlib import Path

RECORD_SECTIONS = ['6.102', '6.103', '6.104', '6.105', '6.106', '6.107',
                   '6.201', '6.202', '6.203', '6.204', '6.205']
MESSAGE_SECTIONS = ['7.104', '7.105', '7.106', '7.107', '7.202', '7.203', '7.204', '7.205',
                    '8.101', '8.102', '8.103', '8.104', '8.105', '8.106', '8.107', '8.108',
                    '8.109', '8.110', '8.111',
                    '9.102', '9.103', '9.104', '9.105', '9.106', '9.107', '9.108', '9.109',
                    '10.101', '10.102', '10.103', '10.104', '10.105', '10.106',
                    '10.201', '10.202', '10.203', '10.204', '10.210', '10.211', '10.212', '10.213']
SCALARS = {'uint32', 'int32', 'uint64', 'bool', 'string', 'double'}
LABELS = {'required', 'optional', 'repeated'}
MESSAGELESS_IDS = {'S2C_GetFightRole', 'S2C_GetGGBattleNext', 'S2C_WorldBattleNotify'}
# Blocks of messages (first, last) that stand right after another message: where the
# class ranges that each subsystem lists in file order put them and the sections leave
# it open (or, for the VIP messages, list them in another order).
MOVES = [('C2S_GetSeptSort', 'S2C_GetSeptSort', 'S2C_DeadBattleSort'),
         ('C2S_UseDeadBattleBraveToken', 'S2C_UseDeadBattleBraveToken', 'S2C_UseBeautyNice'),
         ('C2S_DonateGoldBlock', 'S2C_DonateGoldBlock', 'S2C_ChangeName'),
         ('C2S_OpenSeptBossBattle', 'S2C_GetSeptBossBattleStatic', 'S2C_ReceiveSeptTechnologyMoney'),
         ('C2S_GetSeptTechnologyList', 'S2C_GetSeptBossBattleLastAward', 'S2C_ReceiveRankActivityAward'),
         ('C2S_VipStatus', 'S2C_GetVipDailyBox.AwardUnit', 'S2C_GetActivityFlags')]
NESTED_AWARD_UNITS = ['S2C_OpenTreasureBox', 'S2C_BuyVipBox', 'S2C_GetVipDailyBox',
                      'S2C_GetWorldBossBattleLastAward']


def load_sections(notes):
    sections = {}
    for path in sorted(Path(notes).glob('piece-*.md')):
        current = None
        for line in path.read_text().split('\n'):
            m = re.match(r'# Part (\d+\.\d+):', line)
            if m:
                current = path.name + ':' + m.group(1)
                sections[current] = []
                sections.setdefault(m.group(1), sections[current])
            elif line.startswith('# '):
                current = None
            elif current:
                sections[current].append(line)
    return sections


def cells(line):
    return [c.strip() for c in line.strip().strip('|').split('|')]


def is_table_rule(line):
    return re.match(r'^\|[-| :]+\|\s*$', line) is not None


def tables(lines):
    """Yield (index of header line, header cells, rows) for every table."""
    i = 0
    while i < len(lines):
        if lines[i].startswith('|') and i + 1 < len(lines) and is_table_rule(lines[i + 1]):
            header = [h.lower() for h in cells(lines[i])]
            rows = []
            j = i + 2
            while j < len(lines) and lines[j].startswith('|'):
                rows.append(cells(lines[j]))
                j += 1
            yield i, header, rows
            i = j
        else:
            i += 1


def ticked(text):
    return re.findall(r'`([^`]+)`', text)


class Message:
    def __init__(self, name):
        self.name = name          # dotted: Outer or Outer.Inner
        self.fields = []          # (label, type, name, number)
        self.enums = []           # (name, [(value name, number)])
        self.seen_table = False
        self.no_fields = False


def field_columns(header):
    def col(*names):
        for n in names:
            if n in header:
                return header.index(n)
        return None
    number = col('no.', 'number')
    name = col('field', 'name')
    label = col('label')
    ftype = col('type')
    if None in (number, name, label, ftype):
        return None
    return number, name, label, ftype


def enum_rows(rows):
    """Value names and numbers of enum table rows, whatever the column order."""
    out = []
    for r in rows:
        names = [c for c in r if re.fullmatch(r'`[A-Za-z_][A-Za-z0-9_]*`', c)]
        nums = [c for c in r if re.fullmatch(r'-?\d+', c)]
        if names and nums:
            out.append((names[-1].strip('`'), int(nums[0])))
    return out


def enum_table(header, rows, name):
    """[(enum name, values)] of a table; a first column 'Enum' names each row's enum."""
    if header[0] != 'enum':
        return [(name, enum_rows(rows))]
    groups = {}
    current = None
    for r in rows:
        current = r[0].strip('`') or current
        groups.setdefault(current, []).extend(enum_rows([r[1:]]))
    return list(groups.items())


def header_name(line, known):
    """The message or record a describing line introduces, or None."""
    m = re.match(r'^\*?`(?:(?:brel|out_base)::)?([A-Za-z0-9_.]+)`\*?(?::| \(|,)', line)
    if not m:
        return None
    name = m.group(1)
    nested = re.search(r'the nested `([A-Za-z0-9_.]+)`', line)
    if nested:
        name = nested.group(1)
    return name if name in known else None


def enum_heading(line):
    """(owner, enum name) of a line that announces an enum table; name None for several."""
    m = re.match(r'^Nested enum `([A-Za-z0-9_.]+)`(?: of `([A-Za-z0-9_]+)`)?', line)
    if m and m.group(2):
        return m.group(2), m.group(1)
    if m:
        return tuple(m.group(1).rsplit('.', 1))
    m = re.match(r'^Nested enums of `([A-Za-z0-9_]+)`', line)
    if m:
        return m.group(1), None
    m = re.match(r'^`([A-Za-z0-9_]+)\.([A-Za-z0-9_]+)` \(nested enum', line)
    if m:
        return m.group(1), m.group(2)
    return None


PROSE_FIELD = re.compile(r'`([a-z_][A-Za-z0-9_]*)` \((\d+), (required|optional|repeated) ([a-z0-9]+)\)')
INLINE_ENUM = re.compile(r'^`([A-Za-z0-9_]+)\.([A-Za-z0-9_]+)` \(nested enum\): (.*)$')


class SectionParser:
    """Reads the record or message descriptions of one section into `messages`."""

    def __init__(self, known, messages):
        self.known = known
        self.messages = messages
        self.current = None
        self.pending_enum = None
        self.order = []

    def parse(self, lines):
        table_at = {i: (h, r) for i, h, r in tables(lines)}
        skip_until = -1
        for i, line in enumerate(lines):
            if i < skip_until:
                continue
            if i in table_at:
                header, rows = table_at[i]
                skip_until = i + 2 + len(rows)
                self.table(header, rows)
            else:
                self.line(line)
        return self.order

    def table(self, header, rows):
        cols = field_columns(header)
        if cols and self.current is not None:
            msg = self.messages[self.current]
            if msg.seen_table:
                raise SystemExit('second field table for %s' % self.current)
            msg.seen_table = True
            for r in rows:
                number, name, label, ftype = (r[c] for c in cols)
                msg.fields.append((label.strip('`'), ftype, name.strip('`'), int(number)))
        elif self.pending_enum is not None:
            owner, name = self.pending_enum
            self.messages[owner].enums += enum_table(header, rows, name)
            self.pending_enum = None

    def line(self, line):
        name = header_name(line, self.known)
        if name is not None:
            self.start_message(name, line)
            return
        if self.current is not None and re.match(r'^\*?No fields\b', line.strip()):
            self.messages[self.current].no_fields = True
            return
        inline = INLINE_ENUM.match(line)
        if inline:
            values = re.findall(r'`([A-Za-z_][A-Za-z0-9_]*)` = (-?\d+)', inline.group(3))
            self.messages[inline.group(1)].enums.append((inline.group(2), [(n, int(v)) for n, v in values]))
            return
        heading = enum_heading(line)
        if heading:
            self.pending_enum = heading

    def start_message(self, name, line):
        self.current = name
        self.pending_enum = None
        if name not in self.order:
            self.order.append(name)
        msg = self.messages[name]
        if re.search(r'\bno fields\b', line, re.I):
            msg.no_fields = True
        elif 'has the same' in line and 'fields as' in line:
            msg.fields = [(lab, t, n, int(no)) for n, no, lab, t in PROSE_FIELD.findall(line)]
            msg.seen_table = True


def record_order(sections):
    """Records in file order, nested ones as Outer.Inner right after their outer record."""
    text = '\n'.join(sections['6.101'])
    block = text.split('Records in file order')[1].split('File-level enums')[0]
    order = []
    for line in block.split('\n'):
        m = re.match(r'^\d+\. (.*)$', line)
        if not m:
            continue
        body = re.sub(r'\(Part [^)]*\)', '', m.group(1))
        body = re.sub(r'\(their fields[^)]*\)', '', body)
        for part in re.finditer(r'`([A-Za-z0-9_]+)`(?: \(with nested ([^)]*)\))?', body):
            order.append(part.group(1))
            if part.group(2):
                for inner in ticked(part.group(2)):
                    order.append(part.group(1) + '.' + inner)
    return order


def file_enums(sections):
    for _, header, rows in tables(sections['6.101']):
        if header[:3] == ['enum', 'value', 'number']:
            return enum_table(header, rows, None)
    raise SystemExit('no file-level enum table')


def id_runs(sections):
    """The ID and RET enums as (name, [(value name, number)])."""
    text = '\n'.join(sections['7.103'])
    result = {}
    for enum, stop in (('ID', 'Enum `RET`'), ('RET', 'Enum `LISTTYPE`')):
        block = text.split('Enum `%s`.' % enum)[1].split(stop)[0]
        values = []
        for m in re.finditer(r'^Run \d+: (\d+)(?: to \d+)? \((\d+) values?\): (.*)$', block, re.M):
            first, count = int(m.group(1)), int(m.group(2))
            names = ticked(m.group(3))
            if len(names) != count:
                raise SystemExit('%s run from %d: %d names for %d values' % (enum, first, len(names), count))
            values += [(n, first + k) for k, n in enumerate(names)]
        result[enum] = values
    for _, _, rows in tables(text.split('Enum `LISTTYPE`')[1].split('\n')):
        result['LISTTYPE'] = enum_rows(rows)
        return result
    raise SystemExit('no LISTTYPE table')


def resolve_type(raw, package, records, messages):
    t = raw.replace('enum ', '').strip().strip('`').strip().replace('::', '.')
    if t in SCALARS:
        return t
    if t.startswith('out_base.'):
        t = t[len('out_base.'):]
        return t if package == 'out_base' else 'out_base.' + t
    if t in records:
        return t if package == 'out_base' else 'out_base.' + t
    if t in messages or t in ('CurrencyType', 'CreateSeptType'):
        return t
    raise SystemExit('unknown type %r' % raw)


def collect(sections, section_names, known):
    messages = {name: Message(name) for name in known}
    appearance = []
    for s in section_names:
        order = SectionParser(set(known), messages).parse(sections[s])
        appearance += [(s, n) for n in order]
    return messages, appearance


def message_order(appearance, ids):
    """Messages in file order.

    Each section lists its messages in file order; where sections leave the order open,
    the order of the command ids decides. A chain's head is placed where the earliest of
    its chain would stand by id, so that a message moved next to its feature keeps its
    place. Nested messages follow their outer message. Then the MOVES are applied.
    """
    position = {n[3:]: i for i, (n, _) in enumerate(ids)}
    chains = {}
    for section, name in appearance:
        if '.' not in name:
            chains.setdefault(section, []).append(name)
    after = {}
    waiting = {n: 0 for _, n in appearance if '.' not in n}
    for chain in chains.values():
        for a, b in zip(chain, chain[1:]):
            after.setdefault(a, []).append(b)
            waiting[b] += 1
    key = {}

    def effective(name):
        if name not in key:
            key[name] = min([position[name]] + [effective(b) for b in after.get(name, [])])
        return key[name]

    order = []
    ready = [n for n in waiting if waiting[n] == 0]
    while ready:
        name = min(ready, key=lambda n: (effective(n), position[n]))
        ready.remove(name)
        order.append(name)
        order += [n for _, n in appearance if n.startswith(name + '.')]
        for b in after.get(name, []):
            waiting[b] -= 1
            if waiting[b] == 0:
                ready.append(b)
    if len(order) != len(appearance):
        raise SystemExit('message order has a cycle')
    for first, last, anchor in MOVES:
        start, end = order.index(first), order.index(last) + 1
        block = order[start:end]
        del order[start:end]
        at = order.index(anchor) + 1
        order[at:at] = block
    return order


def check_ranges(sections, order, appearance):
    """Report where the order breaks the class ranges that each subsystem lists in file order."""
    subsystem = {n: s.split('.')[0] for s, n in appearance}
    index = {n: i for i, n in enumerate(order)}
    problems = []
    for part in ('0.7', '0.8', '0.9', '0.10'):
        texts = [' '.join(lines) for key, lines in sections.items()
                 if key.endswith(':' + part) and 'classes, in schema order' in ' '.join(lines)]
        listing = texts[0].split('- ', 1)[1].split('classes, in schema order')[0]
        listing = re.sub(r'\(with the nested [^)]*\)', '', listing)
        listing = listing.replace('_AwardUnit', '.AwardUnit')
        wanted = part.split('.')[1]
        stated = int(re.search(r'\((\d+) $', listing).group(1))
        listing = listing.rsplit('(', 1)[0]
        covered = 0
        previous_end = -1
        for m in re.finditer(r'`brel::([\w.]+)`(?: (to|and) `brel::([\w.]+)`)?', listing):
            first, last = index[m.group(1)], index[m.group(3) or m.group(1)]
            run = order[first:last + 1]
            foreign = [n for n in run if subsystem[n.split('.')[0]] != wanted]
            if foreign or first < previous_end:
                problems.append('%s %s..%s: %s' % (part, m.group(1), m.group(3), foreign[:6]))
            previous_end = last
            covered += len(run)
        if covered != stated:
            problems.append('%s: ranges hold %d classes, not %d' % (part, covered, stated))
    return problems


def check_message(msg):
    if msg.no_fields and msg.fields:
        raise SystemExit('%s: both a table and no fields' % msg.name)
    if not msg.no_fields and not msg.seen_table:
        raise SystemExit('%s: no fields found' % msg.name)
    numbers = [f[3] for f in msg.fields]
    names = [f[2] for f in msg.fields]
    if len(set(numbers)) != len(numbers) or len(set(names)) != len(names):
        raise SystemExit('%s: repeated field number or name' % msg.name)
    for label, _, name, _ in msg.fields:
        if label not in LABELS or not re.fullmatch(r'[A-Za-z_][A-Za-z0-9_]*', name):
            raise SystemExit('%s: bad field %s %s' % (msg.name, label, name))


def emit_enum(name, values, indent):
    pad = '  ' * indent
    lines = [pad + 'enum %s {' % name]
    lines += [pad + '  %s = %d;' % v for v in values]
    lines.append(pad + '}')
    return lines


def emit_message(msg, nested, package, records, messages, indent=0):
    pad = '  ' * indent
    lines = [pad + 'message %s {' % msg.name.split('.')[-1]]
    for label, ftype, name, number in msg.fields:
        t = resolve_type(ftype, package, records, messages)
        lines.append(pad + '  %s %s %s = %d;' % (label, t, name, number))
    for inner in nested:
        lines += emit_message(inner, [], package, records, messages, indent + 1)
    for ename, values in msg.enums:
        lines += emit_enum(ename, values, indent + 1)
    lines.append(pad + '}')
    return lines


def emit_file(path, package, imports, order, messages, records, enums_first, enums_last):
    lines = ['// Generated by tools/schema/extract_schema.py; reviewed by hand.',
             'syntax = "proto2";', '', 'package %s;' % package, '']
    lines += ['import "%s";' % i for i in imports]
    if imports:
        lines.append('')
    for name, values in enums_first:
        lines += emit_enum(name, values, 0) + ['']
    for name in order:
        if '.' in name:
            continue
        nested = [messages[n] for n in order if n.startswith(name + '.')]
        lines += emit_message(messages[name], nested, package, records, messages) + ['']
    for name, values in enums_last:
        lines += emit_enum(name, values, 0) + ['']
    Path(path).write_text('\n'.join(lines).rstrip('\n') + '\n')


def main():
    notes, out = sys.argv[1], Path(sys.argv[2])
    sections = load_sections(notes)
    rorder = record_order(sections)
    records, _ = collect(sections, RECORD_SECTIONS, rorder)
    for r in records.values():
        check_message(r)
    enums = id_runs(sections)
    top = [n[3:] for n, _ in enums['ID'] if n[3:] not in MESSAGELESS_IDS]
    known = top + [m + '.AwardUnit' for m in NESTED_AWARD_UNITS]
    msgs, appearance = collect(sections, MESSAGE_SECTIONS, known)
    for m in msgs.values():
        check_message(m)
    order = message_order(appearance, enums['ID'])
    problems = check_ranges(sections, order, appearance)
    if problems:
        raise SystemExit('message order breaks class ranges:\n' + '\n'.join(problems))
    out.mkdir(parents=True, exist_ok=True)
    emit_file(out / 'out_base.proto', 'out_base', [], rorder, records, records, [],
              file_enums(sections))
    emit_file(out / 'brel.proto', 'brel', ['out_base.proto'], order, msgs, records,
              [('RET', enums['RET']), ('ID', enums['ID']), ('LISTTYPE', enums['LISTTYPE'])], [])


if __name__ == '__main__':
    main()
