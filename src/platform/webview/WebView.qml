import QtQuick
import QtWebEngine
import Dornel.Platform

WebViewLogic {
    id: root

    readonly property string bridgeMark: "dornel-bridge"

    address: engine.url
    objectName: "webView"
    progress: engine.loadProgress

    onRequestChanged: engine.url = request
    onScriptRequested: script => engine.runJavaScript(script)

    // It draws one pixel to each of its units, so it stands outside the canvas's scale.
    WebEngineView {
        id: engine
        height: root.height * root.canvasScale
        scale: 1 / root.canvasScale
        settings.errorPageEnabled: false
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes
        transformOrigin: Item.TopLeft
        width: root.width * root.canvasScale
        zoomFactor: root.textZoom / 100

        // A prompt is the one message from a page that the engine stamps with its frame's origin.
        Component.onCompleted: userScripts.collection = [{
                "injectionPoint": WebEngineScript.DocumentCreation,
                "sourceCode": "window.Dornel = {call: text => void prompt(String(text), '" + root.bridgeMark + "')};",
                "worldId": WebEngineScript.MainWorld
            }]
        onContextMenuRequested: request => request.accepted = true
        // With a handler, the engine keeps the page's console and address out of our log.
        onJavaScriptConsoleMessage: {
        }
        onJavaScriptDialogRequested: request => {
            request.accepted = true;
            if (request.defaultText === root.bridgeMark)
                root.receive(request.message, request.securityOrigin);
            request.dialogReject();
        }
        onLoadingChanged: load => {
            if (load.status === WebEngineView.LoadSucceededStatus)
                root.finish();
            else if (load.status === WebEngineView.LoadFailedStatus)
                root.fail(load.errorString, load.errorCode >= 400 ? load.errorCode : 0);
        }
        onRenderProcessTerminated: root.fail("the page has crashed", 0)
    }
}
