/* The calling interface between the program and its plug-in libraries.
 *
 * Every text is a NUL-terminated CP932 string (UTF-8 for the relay
 * companion while its UTF-8 option is on); an empty text is passed as "",
 * never as a null pointer. Exports return nothing. A library calls the
 * program back only through the callbacks it was handed; the program copies
 * the text at once and keeps no pointer, and a callback made from another
 * thread is carried over to the program's user-interface thread.
 *
 * Every library but the voice-call plug-in takes window commands through
 * its "show" export: "new" opens its window the first time, "show" brings it
 * up again, "close" closes it. */
#ifndef HANASO_PLUGIN_API_H
#define HANASO_PLUGIN_API_H

#ifdef __cplusplus
extern "C" {
#endif

/* Callbacks of the program. */
typedef void (*HanasoTextCallback)(const char* text);
/* The voice-call plug-in's commit callback; returns 0. */
typedef int (*HanasoLineCallback)(const char* text);
/* The voice-call plug-in's show callback; the second argument is ignored; returns 0. */
typedef int (*HanasoShowCallback)(const char* text, const char* unused);

/* The shapes of the exports. */
typedef void (*PluginTextExport)(const char* text);
typedef void (*PluginSetCallback)(HanasoTextCallback callback);
typedef void (*PluginSetCallbacks)(HanasoTextCallback control, HanasoTextCallback text);
typedef void (*QuoskModelessExport)(void* owner, HanasoTextCallback log, HanasoLineCallback commit,
                                    HanasoShowCallback show, HanasoTextCallback command, HanasoTextCallback hint);
typedef void (*QuoskEndExport)(void);

/* Voice-call plug-in "quosk". */
void Modeless(void* owner, HanasoTextCallback log, HanasoLineCallback commit, HanasoShowCallback show,
              HanasoTextCallback command, HanasoTextCallback hint);
void SkypeEnd(void);
void sub_skype_sendmessage(const char* line);
void sub_skype_monitor(const char* liveInput);
void sub_skype_undo(const char* command); /* "$undo$", "$del$" or "$cls$" */

/* On-site camera "dll_webcam". */
void dll_webcam_show(const char* command);
void dll_webcam_SetFuncMainApp(HanasoTextCallback command);
void dll_webcam_sndip(const char* ipList);
void dll_webcam_sndleaderip(const char* address);
void dll_webcam_sousa(const char* operation);

/* Display-PC camera "dll_webcam_LAN". */
void dll_webcam_LAN_show(const char* command);
void dll_webcam_LAN_SetFuncMainApp(HanasoTextCallback command);
void dll_webcam_LAN_sndpartnerip(const char* address);
void dll_webcam_LAN_sousa(const char* operation);

/* Home camera receiver "dll_webcam_rcv". */
void dll_webcam_rcv_show(const char* command);
void dll_webcam_rcv_SetFuncMainApp(HanasoTextCallback command);
void dll_webcam_rcv_sndip(const char* address);

/* Web server plug-in "dll_http"; its show export also takes "wait_on",
 * "wait_off" and "soushin_off". */
void dll_http_show(const char* command);
void dll_http_SetFuncMainApp(HanasoTextCallback command);
void dll_http_sndmsg(const char* captionPage);
void dll_http_sndmsg_setting(const char* settings);
void dll_http_sndmsg_ip(const char* address);

/* Caption bridges "dll_ttc" and "dll_col": "1" + a display line (frame A)
 * or "2" + a contact text (frame B). */
void dll_ttc_show(const char* command);
void dll_ttc_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text);
void dll_ttc_sndmsg(const char* frameText);
void dll_col_show(const char* command);
void dll_col_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text);
void dll_col_sndmsg(const char* frameText);

/* Speech-to-text "dll_s2t": "1" + a test text, "0ロール1on", "0ロール1off". */
void dll_s2t_show(const char* command);
void dll_s2t_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback text);
void dll_s2t_sndmsg(const char* text);

/* Relay companion "dll_tarvik": its show export also takes "message_send"
 * and "message_nosend"; sndmsg takes "1" + a command or a relay packet. */
void dll_telecom_show(const char* command);
void dll_telecom_SetFuncMainApp(HanasoTextCallback control, HanasoTextCallback data);
void dll_telecom_sndmsg(const char* text);

#ifdef __cplusplus
}
#endif

#endif
