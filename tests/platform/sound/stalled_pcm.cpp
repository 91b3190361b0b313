// A stand-in ALSA device that stalls as a stopped sound server does: it takes a buffer's
// worth of frames and then never plays any of them, and its poll descriptor never wakes.
// Loaded by the tests' ALSA configuration as "type stalled"; with "taken PATH" it creates
// the file PATH once it has taken frames.

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include <alsa/asoundlib.h>
#include <alsa/pcm_external.h>

namespace {

struct Stalled {
    snd_pcm_ioplug_t io;
    int never[2];  // a pipe nobody writes to
    char* taken;   // the file made once frames were taken, or none
};

// The device's read position never moves, so its buffer fills once and stays full.
snd_pcm_sframes_t StalledPointer(snd_pcm_ioplug_t*) { return 0; }

snd_pcm_sframes_t StalledTransfer(snd_pcm_ioplug_t* io, const snd_pcm_channel_area_t*,
                                  snd_pcm_uframes_t, snd_pcm_uframes_t size) {
    auto* pcm = static_cast<Stalled*>(io->private_data);
    if (pcm->taken && size > 0) {
        const int fd = open(pcm->taken, O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) close(fd);
        std::free(pcm->taken);
        pcm->taken = nullptr;
    }
    return static_cast<snd_pcm_sframes_t>(size);
}

int StalledNothing(snd_pcm_ioplug_t*) { return 0; }

int StalledClose(snd_pcm_ioplug_t* io) {
    auto* pcm = static_cast<Stalled*>(io->private_data);
    close(pcm->never[0]);
    close(pcm->never[1]);
    std::free(pcm->taken);
    std::free(pcm);
    return 0;
}

snd_pcm_ioplug_callback_t Callbacks() {
    snd_pcm_ioplug_callback_t callbacks{};
    callbacks.start = StalledNothing;
    callbacks.stop = StalledNothing;
    callbacks.pointer = StalledPointer;
    callbacks.transfer = StalledTransfer;
    callbacks.close = StalledClose;
    return callbacks;
}

const snd_pcm_ioplug_callback_t kCallbacks = Callbacks();

}  // namespace

// ALSA finds the plugin by these C names.
extern "C" {

SND_PCM_PLUGIN_DEFINE_FUNC(stalled) {
    (void)root;
    if (stream != SND_PCM_STREAM_PLAYBACK) return -EINVAL;
    const char* taken = nullptr;
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf) {
        snd_config_t* entry = snd_config_iterator_entry(i);
        const char* id;
        if (snd_config_get_id(entry, &id) == 0 && std::strcmp(id, "taken") == 0)
            snd_config_get_string(entry, &taken);
    }
    auto* pcm = static_cast<Stalled*>(std::calloc(1, sizeof(Stalled)));
    if (!pcm) return -ENOMEM;
    if (pipe(pcm->never) != 0) {
        std::free(pcm);
        return -EIO;
    }
    pcm->taken = taken ? ::strdup(taken) : nullptr;
    pcm->io.version = SND_PCM_IOPLUG_VERSION;
    pcm->io.name = "stalled";
    pcm->io.callback = &kCallbacks;
    pcm->io.private_data = pcm;
    pcm->io.poll_fd = pcm->never[0];
    pcm->io.poll_events = POLLIN;
    int err = snd_pcm_ioplug_create(&pcm->io, name, stream, mode);
    if (err < 0) {
        close(pcm->never[0]);
        close(pcm->never[1]);
        std::free(pcm->taken);
        std::free(pcm);
        return err;
    }
    static const unsigned int kAccess[] = {SND_PCM_ACCESS_RW_INTERLEAVED};
    static const unsigned int kFormats[] = {SND_PCM_FORMAT_S16, SND_PCM_FORMAT_S32,
                                            SND_PCM_FORMAT_FLOAT};
    if ((err = snd_pcm_ioplug_set_param_list(&pcm->io, SND_PCM_IOPLUG_HW_ACCESS, 1, kAccess)) < 0 ||
        (err = snd_pcm_ioplug_set_param_list(&pcm->io, SND_PCM_IOPLUG_HW_FORMAT, 3, kFormats)) <
            0 ||
        (err = snd_pcm_ioplug_set_param_minmax(&pcm->io, SND_PCM_IOPLUG_HW_CHANNELS, 1, 8)) < 0 ||
        (err = snd_pcm_ioplug_set_param_minmax(&pcm->io, SND_PCM_IOPLUG_HW_RATE, 4000, 192000)) <
            0 ||
        (err = snd_pcm_ioplug_set_param_minmax(&pcm->io, SND_PCM_IOPLUG_HW_PERIOD_BYTES, 64,
                                               1 << 20)) < 0 ||
        (err = snd_pcm_ioplug_set_param_minmax(&pcm->io, SND_PCM_IOPLUG_HW_BUFFER_BYTES, 128,
                                               4 << 20)) < 0) {
        snd_pcm_ioplug_delete(&pcm->io);
        return err;
    }
    *pcmp = pcm->io.pcm;
    return 0;
}

SND_PCM_PLUGIN_SYMBOL(stalled);
}
