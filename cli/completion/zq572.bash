# SPDX-License-Identifier: GPL-3.0-or-later
# Bash completion for zq572ctl, zq572 and zq572-sim. Installed once per program name under
# /usr/share/bash-completion/completions/, where bash-completion finds it by the command's name.
# It needs nothing from bash-completion itself, so it also works sourced on its own.

# Adds to COMPREPLY the lines a command prints (compgen's answers, one a line).
_zq572_add() {
    mapfile -t -O "${#COMPREPLY[@]}" COMPREPLY < <("$@")
}

# Adds to COMPREPLY the words of "$1" that start with the word being completed.
_zq572_words() {
    _zq572_add compgen -W "$1" -- "$cur"
}

# Adds folders and the files whose name ends in one of the extensions given, in any case; with
# no extension, every file.
_zq572_files() {
    local extension pattern character k
    compopt -o filenames 2>/dev/null
    _zq572_add compgen -d -- "$cur"
    if (($# == 0)); then
        _zq572_add compgen -f -- "$cur"
        return
    fi
    for extension in "$@"; do
        pattern=""
        for ((k = 0; k < ${#extension}; k++)); do
            character=${extension:k:1}
            pattern+="[${character,,}${character^^}]"
        done
        # compgen -X drops the names the pattern matches: "!*.zml" keeps only *.zml.
        _zq572_add compgen -f -X "!*.$pattern" -- "$cur"
    done
}

_zq572_folders() {
    compopt -o filenames 2>/dev/null
    _zq572_add compgen -d -- "$cur"
}

# The serial ports a programming cable shows up as, and the COM names ports.conf maps.
_zq572_serial_ports() {
    local port ports=()
    for port in /dev/ttyUSB* /dev/ttyACM* /dev/serial/by-id/*; do
        [[ -e $port ]] && ports+=("$port")
    done
    ports+=(COM1 COM2 COM3 COM4)
    _zq572_add compgen -W "${ports[*]}" -- "$cur"
}

# Sets cur and prev from COMP_WORDS. Bash splits "--out=a.zml" into "--out", "=", "a.zml".
_zq572_current_words() {
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD - 1]}
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $prev == "=" ]] && ((COMP_CWORD >= 2)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi
}

# zq572ctl [--lang zh|en] COMMAND [ARGUMENTS]
_zq572ctl() {
    local cur prev
    COMPREPLY=()
    _zq572_current_words

    # The command, its place, and how many file names follow it before the cursor.
    local command="" i word files=0
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        [[ $word == "=" || ${COMP_WORDS[i - 1]} == "=" ]] && continue
        case $word in
            --lang | --port | --out | --out-dir | --trace | --pdf | --count | --user)
                [[ ${COMP_WORDS[i + 1]} != "=" ]] && ((i++))
                continue
                ;;
            -?*) continue ;;
        esac
        if [[ -z $command ]]; then
            command=$word
        else
            ((files++))
        fi
    done

    case $prev in
        --lang)
            _zq572_words "zh en"
            return
            ;;
        --port)
            _zq572_serial_ports
            return
            ;;
        --out)
            _zq572_files zml
            return
            ;;
        --out-dir)
            _zq572_folders
            return
            ;;
        --trace)
            _zq572_files
            return
            ;;
        --pdf)
            _zq572_files pdf
            return
            ;;
        --count | --user) return ;;
    esac

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _zq572_words "--lang --help -h --version -V"
        else
            _zq572_words "new show diff print export-csv import-csv read write ports history
                          service-password help"
        fi
        return
    fi

    local options="--help"
    case $command in
        new) options="--force --help" ;;
        print) options="--pdf --help" ;;
        import-csv) options="--renumber --help" ;;
        read) options="--port --out --out-dir --trace --help" ;;
        write) options="--port --verify --allow-empty --force --trace --help" ;;
        history) options="--count --help" ;;
        service-password) options="--user --help" ;;
    esac
    if [[ $cur == -* ]]; then
        _zq572_words "$options"
        return
    fi

    case $command in
        new | show | diff | print | write) _zq572_files zml ;;
        export-csv)
            if ((files == 0)); then _zq572_files zml; else _zq572_files csv; fi
            ;;
        import-csv)
            if ((files == 0)); then _zq572_files csv; else _zq572_files zml; fi
            ;;
    esac
}

# zq572 [options] [FILE.zml]
_zq572() {
    local cur prev
    COMPREPLY=()
    _zq572_current_words
    case $prev in
        --lang)
            _zq572_words "zh en"
            return
            ;;
        --settings-folder | --data-folder)
            _zq572_folders
            return
            ;;
        --screenshot)
            _zq572_files png
            return
            ;;
    esac
    if [[ $cur == -* ]]; then
        _zq572_words "--no-splash --settings-folder --data-folder --screenshot --lang --help -h
                      --help-all --version -V"
        return
    fi
    _zq572_files zml
}

# zq572-sim [options]
_zq572_sim() {
    local cur prev
    COMPREPLY=()
    _zq572_current_words
    case $prev in
        --link | --image | --save | --trace)
            _zq572_files
            return
            ;;
        --port)
            _zq572_words "COM1 COM2 COM3 COM4 COM5 COM6 COM7 COM8 COM9"
            return
            ;;
        --reply-delay | --stop-after | --nak-at | --short-at | --short-length | --bad-byte)
            return
            ;;
    esac
    _zq572_words "--link --image --demo --save --trace --reply-delay --silent --stop-after
                  --nak-at --short-at --short-length --bad-byte --help -h --version -V"
}

complete -F _zq572ctl zq572ctl
complete -F _zq572 zq572
complete -F _zq572_sim zq572-sim
