# bash completion for tonquil-cli                              -*- shell-script -*-
#
# Commands, each command's options, format names and choices as `tonquil-cli formats`
# lists them, and files after the options. Needs nothing but bash itself.

# The program being completed, as typed, when it can be run; else the one on PATH.
_tonquil_cli_program()
{
    local program=${COMP_WORDS[0]}
    [[ $program == "~/"* ]] && program=$HOME/${program#"~/"}
    if [[ $program == */* && -x $program ]]; then
        printf '%s\n' "$program"
    else
        printf '%s\n' tonquil-cli
    fi
}

# Format names: the heading lines of `tonquil-cli formats`.
_tonquil_cli_formats()
{
    local line
    "$(_tonquil_cli_program)" formats 2>/dev/null | while IFS= read -r line; do
        [[ -n $line && $line != [[:space:]]* ]] && printf '%s\n' "$line"
    done
}

# The choices of one format's field ("Sample rates", "Bit rates", "Channels"), one a line;
# the format's name in any case, as tonquil-cli takes it.
_tonquil_cli_choices()
{
    local format=${1,,} label=$2 line current="" values
    "$(_tonquil_cli_program)" formats 2>/dev/null | while IFS= read -r line; do
        if [[ -n $line && $line != [[:space:]]* ]]; then
            current=${line,,}
        elif [[ $current == "$format" && $line == *"$label:"* ]]; then
            values=${line#*"$label:"}
            values=${values#"${values%%[![:space:]]*}"}
            printf '%s\n' "${values//, /$'\n'}"
        fi
    done
}

# Sets COMPREPLY to the lines of $1 that start with $2 in any case, each quoted for the
# command line, in the order given.
_tonquil_cli_reply()
{
    local word prefix=${2,,}
    COMPREPLY=()
    while IFS= read -r word; do
        [[ -n $word && ${word,,} == "$prefix"* ]] && COMPREPLY+=("$(printf '%q' "$word")")
    done <<<"$1"
}

_tonquil_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=""
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    # --option=value: bash splits at the "=".
    if [[ $cur == "=" ]]; then
        cur=""
    elif [[ $prev == "=" ]] && ((COMP_CWORD > 1)); then
        prev=${COMP_WORDS[COMP_CWORD - 2]}
    fi

    local command="" format="" ended=0 i word
    for ((i = 1; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ -z $command ]]; then
            case $word in
            --json | -json | --help | -help | -h | --version | -V) ;;
            -*) return 0 ;;
            *) command=$word ;;
            esac
        elif [[ $word == -- ]]; then
            ended=1
        elif [[ $word == --format ]]; then
            format=${COMP_WORDS[i + 1]}
            [[ $format == "=" ]] && format=${COMP_WORDS[i + 2]}
        fi
    done

    local common="--json --help -h"
    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            _tonquil_cli_reply "${common// /$'\n'}"$'\n--version\n-V' "$cur"
        else
            _tonquil_cli_reply $'formats\nprobe\ntags\nconvert\nsync' "$cur"
        fi
        return 0
    fi

    local options
    case $command in
    formats) options="--json --help -h" ;;
    probe | tags) options="--json --help -h --" ;;
    convert | sync)
        [[ $command == sync ]] && options="--format --samplerate --bitrate --channels --jobs --replaygain
            --copy-audio --copy-lossy --max-cover --verify --name-template --any-characters --orphans --allow-many-orphans
            --replace-changed --dry-run --verbose --json --help -h --"
        [[ $command == convert ]] && options="--format --samplerate --bitrate --channels --library --jobs --output --organize --beside-sources
            --keep-folders --name-template --any-characters --skip-existing --replaygain
            --copy-audio --verify --trash-sources --no-split --json --help -h --"
        if ((!ended)); then
            case $prev in
            --format)
                _tonquil_cli_reply "$(_tonquil_cli_formats)" "$cur"
                return 0
                ;;
            --samplerate | --bitrate | --channels)
                local label="Sample rates"
                [[ $prev == --bitrate ]] && label="Bit rates"
                [[ $prev == --channels ]] && label="Channels"
                # The catalogue's order (bit rates rising), not bash's sorting as text.
                compopt -o nosort 2>/dev/null
                _tonquil_cli_reply "$(_tonquil_cli_choices "$format" "$label")" "$cur"
                return 0
                ;;
            --jobs)
                compopt -o nosort 2>/dev/null
                _tonquil_cli_reply "auto"$'\n'"$(seq 1 "$(nproc 2>/dev/null || echo 8)")" "$cur"
                return 0
                ;;
            --output)
                compopt -o filenames 2>/dev/null
                mapfile -t COMPREPLY < <(compgen -d -- "$cur")
                return 0
                ;;
            --name-template | --max-cover)
                COMPREPLY=()
                return 0
                ;;
            --orphans)
                _tonquil_cli_reply $'trash\nkeep' "$cur"
                return 0
                ;;
            esac
        fi
        ;;
    *) return 0 ;;
    esac

    if ((!ended)) && [[ $cur == -* ]]; then
        _tonquil_cli_reply "$(printf '%s\n' $options)" "$cur"
        return 0
    fi
    [[ $command == formats ]] && return 0
    compopt -o filenames 2>/dev/null
    mapfile -t COMPREPLY < <(compgen -f -- "$cur")
    return 0
}

complete -F _tonquil_cli tonquil-cli
