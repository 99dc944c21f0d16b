<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ContrastTable</name>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix</source>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Contrast results</source>
        <translation>Resultados del contraste</translation>
    </message>
    <message>
        <source>%1, light scheme</source>
        <translation>%1, esquema claro</translation>
    </message>
    <message>
        <source>%1, dark scheme</source>
        <translation>%1, esquema oscuro</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Text Color</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Text Color...</source>
        <translation>Color del texto...</translation>
    </message>
    <message>
        <source>Link Color</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Link Color...</source>
        <translation>Color de los enlaces...</translation>
    </message>
    <message>
        <source>Visited Link Color</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Visited Link Color...</source>
        <translation>Color de los enlaces visitados...</translation>
    </message>
    <message>
        <source>Active Link Color</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Active Link Color...</source>
        <translation>Color de los enlaces activos...</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Background...</source>
        <translation>Fondo...</translation>
    </message>
    <message>
        <source>Hover Color</source>
        <translation>Al pasar</translation>
    </message>
    <message>
        <source>Hover...</source>
        <translation>Al pasar el ratón...</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Line Through</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Overline</source>
        <translation>Sobrelínea</translation>
    </message>
    <message>
        <source>Blink</source>
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Body Tag:</source>
        <translation>Etiqueta body:</translation>
    </message>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Hoja de estilo (CSS):</translation>
    </message>
    <message>
        <source>Weight:</source>
        <translation>Grosor:</translation>
    </message>
    <message>
        <source>Decoration:</source>
        <translation>Decoración:</translation>
    </message>
</context>
<context>
    <name>Menus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Copy &amp;Body Tag</source>
        <translation>Copiar etiqueta &amp;body</translation>
    </message>
    <message>
        <source>Copy &amp;CSS</source>
        <translation>Copiar &amp;CSS</translation>
    </message>
    <message>
        <source>Copy &amp;Modern CSS</source>
        <translation>Copiar CSS &amp;moderno</translation>
    </message>
    <message>
        <source>&amp;Paste Color</source>
        <translation>&amp;Pegar color</translation>
    </message>
    <message>
        <source>Copy Co&amp;lor</source>
        <translation>Copiar co&amp;lor</translation>
    </message>
    <message>
        <source>Copy Color &amp;As</source>
        <translation>Copiar color c&amp;omo</translation>
    </message>
    <message>
        <source>C&amp;hoose Color...</source>
        <translation>&amp;Elegir color...</translation>
    </message>
    <message>
        <source>Pic&amp;k Color from Screen</source>
        <translation>&amp;Tomar color de la pantalla</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Contrast Check...</source>
        <translation>Comprobar &amp;contraste...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About </source>
        <translation>&amp;Acerca de Tintory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Abrir &amp;reciente</translation>
    </message>
    <message>
        <source>&amp;Export Palette...</source>
        <translation>&amp;Exportar paleta...</translation>
    </message>
    <message>
        <source>Appl&amp;y Colors to Page...</source>
        <translation>Apli&amp;car colores a la página...</translation>
    </message>
    <message>
        <source>Preview Opene&amp;d Page...</source>
        <translation>Vista previa de la página a&amp;bierta...</translation>
    </message>
    <message>
        <source>Tintory &amp;Guide</source>
        <translation>&amp;Guía de Tintory</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Light Scheme</source>
        <translation>Esquema &amp;claro</translation>
    </message>
    <message>
        <source>&amp;Dark Scheme</source>
        <translation>Esquema &amp;oscuro</translation>
    </message>
    <message>
        <source>Derive &amp;Dark Scheme</source>
        <translation>Derivar esquema &amp;oscuro</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Visited Link</source>
        <translation>Enlace visitado</translation>
    </message>
    <message>
        <source>Active Link</source>
        <translation>Enlace activo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Hover</source>
        <translation>Al pasar</translation>
    </message>
    <message>
        <source>Text on Background</source>
        <translation>Texto sobre fondo</translation>
    </message>
    <message>
        <source>Link on Background</source>
        <translation>Enlace sobre fondo</translation>
    </message>
    <message>
        <source>Visited Link on Background</source>
        <translation>Enlace visitado sobre fondo</translation>
    </message>
    <message>
        <source>Active Link on Background</source>
        <translation>Enlace activo sobre fondo</translation>
    </message>
    <message>
        <source>Hover on Background</source>
        <translation>Al pasar sobre fondo</translation>
    </message>
    <message>
        <source>Link against Text</source>
        <translation>Enlace frente a texto</translation>
    </message>
    <message>
        <source>Visited Link against Text</source>
        <translation>Enlace visitado frente a texto</translation>
    </message>
    <message>
        <source>✔ passes AA and AAA</source>
        <translation>✔ cumple AA y AAA</translation>
    </message>
    <message>
        <source>✔ passes AA, ✘ fails AAA</source>
        <translation>✔ cumple AA, ✘ no cumple AAA</translation>
    </message>
    <message>
        <source>✘ fails AA and AAA</source>
        <translation>✘ no cumple AA ni AAA</translation>
    </message>
    <message>
        <source>✔ passes 3:1</source>
        <translation>✔ alcanza 3:1</translation>
    </message>
    <message>
        <source>✘ fails 3:1</source>
        <translation>✘ no alcanza 3:1</translation>
    </message>
    <message>
        <source>preferred for body text</source>
        <translation>recomendado para texto de cuerpo</translation>
    </message>
    <message>
        <source>body text</source>
        <translation>texto de cuerpo</translation>
    </message>
    <message>
        <source>fluent text</source>
        <translation>texto de lectura</translation>
    </message>
    <message>
        <source>large text</source>
        <translation>texto grande</translation>
    </message>
    <message>
        <source>minimum for any text</source>
        <translation>mínimo para cualquier texto</translation>
    </message>
    <message>
        <source>non-text only</source>
        <translation>solo elementos no textuales</translation>
    </message>
    <message>
        <source>too low for any use</source>
        <translation>insuficiente para cualquier uso</translation>
    </message>
    <message>
        <source>✘ A hovered link gives no visible cue: the hover rule neither underlines nor changes the weight, and the Hover color is within 3:1 of the Link color (%1).</source>
        <translation>✘ Un enlace bajo el puntero no da ninguna señal visible: la regla hover no subraya ni cambia el grosor, y el color al pasar está a menos de 3:1 del color de los enlaces (%1).</translation>
    </message>
    <message>
        <source>Normal vision</source>
        <translation>Visión normal</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopía</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopía</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopía</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Acromatopsia</translation>
    </message>
    <message>
        <source>it is over 64 MiB (67,108,864 bytes)</source>
        <translation>supera 64 MiB (67.108.864 bytes)</translation>
    </message>
    <message>
        <source>it is not a text file</source>
        <translation>no es un archivo de texto</translation>
    </message>
    <message>
        <source>it is imported deeper than 8 sheets</source>
        <translation>se importa a más de 8 niveles de profundidad</translation>
    </message>
    <message>
        <source>it imports itself</source>
        <translation>se importa a sí misma</translation>
    </message>
    <message>
        <source>it is over 16 MiB</source>
        <translation>supera 16 MiB</translation>
    </message>
    <message>
        <source>the page&apos;s sheets are over 64 MiB together</source>
        <translation>las hojas de la página superan 64 MiB en total</translation>
    </message>
    <message>
        <source>it names no file</source>
        <translation>no indica ningún archivo</translation>
    </message>
    <message>
        <source>it is a network address, which is not fetched</source>
        <translation>es una dirección de red, que no se descarga</translation>
    </message>
    <message>
        <source>it is not a local file</source>
        <translation>no es un archivo local</translation>
    </message>
    <message>
        <source>it is a file on another computer, which is not fetched</source>
        <translation>es un archivo de otro equipo, que no se descarga</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>Hover decoration</source>
        <translation>Decoración al pasar</translation>
    </message>
    <message>
        <source>Hover weight</source>
        <translation>Grosor al pasar</translation>
    </message>
    <message>
        <source>its rule&apos;s selector list also names %1</source>
        <translation>la lista de selectores de su regla también nombra %1</translation>
    </message>
    <message>
        <source>the rule of %1 has the selector list %2</source>
        <translation>la regla de %1 tiene la lista de selectores %2</translation>
    </message>
    <message>
        <source>the custom property %1 is used elsewhere too</source>
        <translation>la propiedad personalizada %1 también se usa en otros lugares</translation>
    </message>
    <message>
        <source>its rule is not for the pointer over a link alone</source>
        <translation>su regla no es solo para el puntero sobre un enlace</translation>
    </message>
    <message>
        <source>its value sets more than the decoration</source>
        <translation>su valor define más que la decoración</translation>
    </message>
    <message>
        <source>its value sets more than the weight</source>
        <translation>su valor define más que el grosor</translation>
    </message>
    <message>
        <source>its value is not the color itself</source>
        <translation>su valor no es el color mismo</translation>
    </message>
    <message>
        <source>The page sets a hover decoration, which cannot be taken out: choose &quot;none&quot; or another decoration.</source>
        <translation>La página define una decoración al pasar, que no se puede quitar: elija «ninguna» u otra decoración.</translation>
    </message>
    <message>
        <source>The page sets a hover weight, which cannot be taken out: choose &quot;normal&quot; or another weight.</source>
        <translation>La página define un grosor al pasar, que no se puede quitar: elija «normal» u otro grosor.</translation>
    </message>
    <message>
        <source>the color is the browser&apos;s default</source>
        <translation>el color es el predeterminado del navegador</translation>
    </message>
    <message>
        <source>the page sets none</source>
        <translation>la página no define ningún valor</translation>
    </message>
    <message>
        <source>its value cannot be changed where it stands</source>
        <translation>su valor no se puede cambiar donde está</translation>
    </message>
    <message>
        <source>its value also gives %1</source>
        <translation>su valor también define %1</translation>
    </message>
    <message>
        <source>The page&apos;s characters cannot be told apart in its bytes.</source>
        <translation>Los caracteres de la página no se pueden distinguir en sus bytes.</translation>
    </message>
    <message>
        <source>The rules to add cannot be written in the page&apos;s encoding.</source>
        <translation>Las reglas que hay que añadir no se pueden escribir en la codificación de la página.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>a través de %1</translation>
    </message>
    <message>
        <source>a rule of its own: %1</source>
        <translation>una regla propia: %1</translation>
    </message>
    <message>
        <source>its value does not give this color alone</source>
        <translation>su valor no da este color por sí solo</translation>
    </message>
    <message>
        <source>keeps it as the page had it, which another added rule would change</source>
        <translation>mantiene el valor de la página, que otra regla añadida cambiaría</translation>
    </message>
    <message>
        <source>No change of the page was found that gives exactly the window&apos;s colors.</source>
        <translation>No se encontró ningún cambio de la página que dé exactamente los colores de la ventana.</translation>
    </message>
    <message>
        <source>only a browser in the dark scheme shows it</source>
        <translation>solo un navegador en el esquema oscuro la muestra</translation>
    </message>
    <message>
        <source>it replaces a see-through color with an opaque one</source>
        <translation>sustituye un color transparente por uno opaco</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>tintory::AppTexts</name>
    <message>
        <source>Made by the %1 developers</source>
        <translation>Hecho por el equipo de %1</translation>
    </message>
    <message>
        <source>%1, a color tool for web authors.</source>
        <translation>%1, colores para autores web.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
</context>
<context>
    <name>tintory::ColourFrame</name>
    <message>
        <source>Color Change:</source>
        <translation>Cambio de color:</translation>
    </message>
</context>
<context>
    <name>tintory::CommandLine</name>
    <message>
        <source>Pick the colors of a web page and copy the HTML for them.</source>
        <translation>Elegir los colores de una página web y copiar su HTML.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>A web page or style sheet whose colors to open, as File &gt; Open does.</source>
        <translation>Una página web u hoja de estilo cuyos colores abrir, como hace Archivo &gt; Abrir.</translation>
    </message>
    <message>
        <source>[page]</source>
        <translation>[página]</translation>
    </message>
    <message>
        <source>%1 needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set.
</source>
        <translation>%1 necesita una sesión gráfica: no está definida ni DISPLAY ni WAYLAND_DISPLAY.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <translation>Pruebe «%1 --help» para más información.</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opción no reconocida «%1»</translation>
    </message>
    <message>
        <source>invalid option -- &apos;%1&apos;</source>
        <translation>opción inválida -- «%1»</translation>
    </message>
    <message>
        <source>Start at the main window, without the splash screen.</source>
        <translation>Iniciar en la ventana principal, sin pantalla de bienvenida.</translation>
    </message>
    <message>
        <source>only one page can be opened at a time</source>
        <translation>solo se puede abrir una página a la vez</translation>
    </message>
    <message>
        <source>Wayland display &apos;%1&apos;</source>
        <translation>la pantalla Wayland «%1»</translation>
    </message>
    <message>
        <source>X display &apos;%1&apos;</source>
        <translation>la pantalla X «%1»</translation>
    </message>
    <message>
        <source>an X display: DISPLAY is not set</source>
        <translation>una pantalla X: DISPLAY no está definido</translation>
    </message>
    <message>
        <source>cannot connect to %1</source>
        <translation>no se puede conectar con %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ni </translation>
    </message>
</context>
<context>
    <name>tintory::FileSystem</name>
    <message>
        <source>It is a folder.</source>
        <translation>Es una carpeta.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB.</source>
        <translation>Supera los %1 MiB.</translation>
    </message>
    <message>
        <source>It is larger than %1 bytes.</source>
        <translation>Supera los %1 bytes.</translation>
    </message>
    <message>
        <source>The folder could not be created.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message>
        <source>It is not a plain folder.</source>
        <translation>No es una carpeta normal.</translation>
    </message>
    <message>
        <source>The folder belongs to another user.</source>
        <translation>La carpeta pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Other users may write in the folder.</source>
        <translation>Otros usuarios pueden escribir en la carpeta.</translation>
    </message>
    <message>
        <source>It is a file of the running system, under %1.</source>
        <translation>Es un archivo del sistema en ejecución, bajo %1.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmAbout</name>
    <message>
        <source>About Tintory</source>
        <translation>Acerca de Tintory</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Info. del &amp;sistema...</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>No se pudo abrir el navegador web con %1.</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>La información del sistema no está disponible en este momento</translation>
    </message>
</context>
<context>
    <name>tintory::FrmApplyReview</name>
    <message>
        <source>Apply Colors to Page</source>
        <translation>Aplicar colores a la página</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>These changes make the page show the window&apos;s colors. Apply writes them into %1, keeping the previous content of each beside it with &quot;~&quot; after its name; Cancel writes nothing.</source>
        <translation>Estos cambios hacen que la página muestre los colores de la ventana. Aplicar los escribe en %1 y guarda el contenido anterior de cada uno a su lado, con «~» tras su nombre; Cancelar no escribe nada.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>What else</source>
        <translation>Qué más</translation>
    </message>
    <message>
        <source>(added)</source>
        <translation>(añadido)</translation>
    </message>
    <message>
        <source>nothing else</source>
        <translation>nada más</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>%1 (dark scheme)</source>
        <translation>%1 (esquema oscuro)</translation>
    </message>
</context>
<context>
    <name>tintory::FrmContrast</name>
    <message>
        <source>Contrast Check</source>
        <translation>Comprobación de contraste</translation>
    </message>
    <message>
        <source>&amp;View as:</source>
        <translation>&amp;Ver como:</translation>
    </message>
    <message>
        <source>View as</source>
        <translation>Ver como</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>APCA Lc</source>
        <translation>APCA Lc</translation>
    </message>
    <message>
        <source>Fix &amp;%1</source>
        <translation>Corregir &amp;%1</translation>
    </message>
    <message>
        <source>Fix &amp;All</source>
        <translation>Corregir &amp;todo</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>Text and links on the background need 4.5:1 (AA) or 7:1 (AAA); a link told from the text by color alone needs 3:1 against it.</source>
        <translation>El texto y los enlaces sobre el fondo necesitan 4.5:1 (AA) o 7:1 (AAA); un enlace que solo se distingue del texto por el color necesita 3:1 frente a él.</translation>
    </message>
    <message>
        <source>APCA Lc is the contrast of text on the background by the draft method of WCAG 3, negative for light text on a dark background, with the use it allows. The verdicts are those of WCAG 2.2.</source>
        <translation>APCA Lc es el contraste del texto sobre el fondo según el método en borrador de WCAG 3, negativo para texto claro sobre fondo oscuro, con el uso que permite. Los resultados son los de WCAG 2.2.</translation>
    </message>
    <message>
        <source>While the pointer is on a link, a browser shows it pressed in the Hover color, so the Hover color hides the Active Link color.</source>
        <translation>Mientras el puntero está sobre un enlace, el navegador lo muestra pulsado en el color al pasar, así que este oculta el color de los enlaces activos.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fix %1</source>
        <translation>Corregir %1</translation>
    </message>
    <message>
        <source>%1 is now %2.</source>
        <translation>%1 es ahora %2.</translation>
    </message>
    <message>
        <source>No lightness of it passes %1 for %2 as well.</source>
        <translation>Ninguna luminosidad de este color cumple también %1 para %2.</translation>
    </message>
    <message>
        <source>%1 still fails: no lightness of %2 passes it together with %3.</source>
        <translation>%1 sigue sin cumplir: ninguna luminosidad de %2 lo cumple a la vez que %3.</translation>
    </message>
    <message>
        <source>%1 still fail: no lightness of %2 passes them together with %3.</source>
        <translation>%1 siguen sin cumplir: ninguna luminosidad de %2 los cumple a la vez que %3.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source> </source>
        <comment>between the sentences of a fix</comment>
        <translation> </translation>
    </message>
    <message>
        <source>Fix</source>
        <comment>a Fix button of the dark scheme&apos;s column</comment>
        <translation>Corregir</translation>
    </message>
    <message>
        <source>Fix All &amp;Dark</source>
        <translation>Corregir todo en &amp;oscuro</translation>
    </message>
    <message>
        <source>Dark sample</source>
        <translation>Muestra del esquema oscuro</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark (follows Light)</source>
        <translation>Oscuro (sigue al claro)</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Fix %1 in the dark scheme</source>
        <translation>Corregir %1 en el esquema oscuro</translation>
    </message>
    <message>
        <source>In the dark scheme: %1</source>
        <translation>En el esquema oscuro: %1</translation>
    </message>
    <message>
        <source>%1 is now %2 in the dark scheme.</source>
        <translation>%1 es ahora %2 en el esquema oscuro.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmMain</name>
    <message>
        <source>%1 is see-through: a page color must be opaque</source>
        <translation>%1 es transparente: un color de página debe ser opaco</translation>
    </message>
    <message>
        <source>%1 takes the color of the text: a page color must be a color of its own</source>
        <translation>%1 toma el color del texto: un color de página debe ser un color propio</translation>
    </message>
    <message>
        <source>%1 takes its color from elsewhere in the page: a page color must be a color of its own</source>
        <translation>%1 toma su color de otra parte de la página: un color de página debe ser un color propio</translation>
    </message>
    <message>
        <source>The clipboard holds no color.</source>
        <translation>El portapapeles no contiene ningún color.</translation>
    </message>
    <message>
        <source>No color can be picked from the screen here.</source>
        <translation>Aquí no se puede tomar un color de la pantalla.</translation>
    </message>
    <message>
        <source>Looking for the desktop&apos;s color picker...</source>
        <translation>Buscando el selector de color del escritorio...</translation>
    </message>
    <message>
        <source>Click a color anywhere on the screen, or press Esc to cancel.</source>
        <translation>Haga clic en un color de cualquier parte de la pantalla o pulse Esc para cancelar.</translation>
    </message>
    <message>
        <source>Picked %1 from the screen.</source>
        <translation>Se tomó %1 de la pantalla.</translation>
    </message>
    <message>
        <source>Pick Color from Screen was cancelled: nothing changed.</source>
        <translation>Se canceló Tomar color de la pantalla: no cambió nada.</translation>
    </message>
    <message>
        <source>The color could not be picked from the screen: %1.</source>
        <translation>No se pudo tomar el color de la pantalla: %1.</translation>
    </message>
    <message>
        <source>No Recent Pages</source>
        <translation>No hay páginas recientes</translation>
    </message>
    <message>
        <source>%1 is no longer there; it has left the Open Recent list.</source>
        <translation>%1 ya no existe; se ha quitado de la lista Abrir reciente.</translation>
    </message>
    <message>
        <source>Export the palette as...</source>
        <translation>Exportar la paleta como...</translation>
    </message>
    <message>
        <source>The palette could not be exported to %1.

%2</source>
        <translation>No se pudo exportar la paleta a %1.

%2</translation>
    </message>
    <message>
        <source>Its name must end in .gpl, .soc, .tokens.json or .css, which says the format.</source>
        <translation>Su nombre debe terminar en .gpl, .soc, .tokens.json o .css, que indica el formato.</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>No backup of the old file could be kept: %1</source>
        <translation>No se pudo guardar una copia de seguridad del archivo anterior: %1</translation>
    </message>
    <message>
        <source>Exported the palette to %1.</source>
        <translation>Paleta exportada a %1.</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>No se pudo abrir el navegador web con %1.</translation>
    </message>
    <message>
        <source>%1 - Dark Scheme</source>
        <translation>%1 - Esquema oscuro</translation>
    </message>
    <message>
        <source>Editing the dark scheme</source>
        <translation>Editando el esquema oscuro</translation>
    </message>
    <message>
        <source>Editing the light scheme</source>
        <translation>Editando el esquema claro</translation>
    </message>
    <message>
        <source>Dark scheme derived: every pair keeps its contrast.</source>
        <translation>Esquema oscuro derivado: cada par conserva su contraste.</translation>
    </message>
    <message>
        <source>Dark scheme derived: %1 of %2 pairs lose contrast.</source>
        <translation>Esquema oscuro derivado: %1 de %2 pares pierden contraste.</translation>
    </message>
</context>
<context>
    <name>tintory::FrmSplash</name>
    <message>
        <source>For Win95/98/NT</source>
        <translation>Para Win95/98/NT</translation>
    </message>
</context>
<context>
    <name>tintory::PageCommands</name>
    <message>
        <source>Save the file as...</source>
        <translation>Guardar el archivo como...</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>HTML Document (*.htm)</source>
        <translation>Documento HTML (*.htm)</translation>
    </message>
    <message>
        <source>Open a page</source>
        <translation>Abrir una página</translation>
    </message>
    <message>
        <source>HTML Files (*.htm;*.html)</source>
        <translation>Archivos HTML (*.htm;*.html)</translation>
    </message>
    <message>
        <source>Style Sheets (*.css)</source>
        <translation>Hojas de estilo (*.css)</translation>
    </message>
    <message>
        <source>Opened %1: </source>
        <translation>Abierto %1: </translation>
    </message>
    <message>
        <source>all 6 colors from the page</source>
        <translation>los 6 colores de la página</translation>
    </message>
    <message>
        <source>the browser&apos;s defaults for all 6 colors</source>
        <translation>los valores predeterminados del navegador para los 6 colores</translation>
    </message>
    <message>
        <source>1 color from the page; the browser&apos;s defaults for %1</source>
        <translation>1 color de la página; valores predeterminados del navegador para %1</translation>
    </message>
    <message>
        <source>%1 colors from the page; the browser&apos;s defaults for %2</source>
        <translation>%1 colores de la página; valores predeterminados del navegador para %2</translation>
    </message>
    <message>
        <source>; hover style</source>
        <translation>; estilo hover</translation>
    </message>
    <message>
        <source>; read %1</source>
        <translation>; leído: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>; not read: %1</source>
        <translation>; no leído: %1</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the end of the Open status line</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>The page %1 could not be opened.

%2</source>
        <translation>No se pudo abrir la página %1.

%2</translation>
    </message>
    <message>
        <source>The page could not be saved as %1.

%2</source>
        <translation>No se pudo guardar la página como %1.

%2</translation>
    </message>
    <message>
        <source>The preview page could not be written to %1.

%2</source>
        <translation>No se pudo escribir la página de vista previa en %1.

%2</translation>
    </message>
    <message>
        <source>The web browser could not be started on %1.</source>
        <translation>No se pudo abrir el navegador web con %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the names of a list</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>The colors could not be applied to %1.

%2</source>
        <translation>No se pudieron aplicar los colores a %1.

%2</translation>
    </message>
    <message>
        <source>%1 shows the window&apos;s colors already.</source>
        <translation>%1 ya muestra los colores de la ventana.</translation>
    </message>
    <message>
        <source>%1 could not be read again, so nothing was written.

%2</source>
        <translation>No se pudo volver a leer %1, así que no se escribió nada.

%2</translation>
    </message>
    <message>
        <source>%1 was changed since the page was opened, so nothing was written.

Open the page again to apply the colors to it as it is now.</source>
        <translation>%1 cambió desde que se abrió la página, así que no se escribió nada.

Abra de nuevo la página para aplicarle los colores tal como está ahora.</translation>
    </message>
    <message>
        <source>The colors could not be applied: %1 could not be written.

%2</source>
        <translation>No se pudieron aplicar los colores: no se pudo escribir %1.

%2</translation>
    </message>
    <message>
        <source>

The files written before it were put back as they were.</source>
        <translation>

Los archivos escritos antes se han dejado como estaban.</translation>
    </message>
    <message>
        <source>

These files could not be put back; their previous content is in the backup beside each: %1</source>
        <translation>

No se pudieron restaurar estos archivos; su contenido anterior está en la copia de seguridad junto a cada uno: %1</translation>
    </message>
    <message>
        <source>Applied the window&apos;s colors to %1: %2 in %3; the previous content of each file is beside it, with &quot;~&quot; after its name.</source>
        <translation>Colores de la ventana aplicados a %1: %2 en %3; el contenido anterior de cada archivo está a su lado, con «~» tras su nombre.</translation>
    </message>
    <message>
        <source>1 change</source>
        <translation>1 cambio</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 archivos</translation>
    </message>
    <message>
        <source>The opened page could not be previewed with the window&apos;s colors.

%1</source>
        <translation>No se pudo mostrar la vista previa de la página abierta con los colores de la ventana.

%1</translation>
    </message>
    <message>
        <source>The copy of the opened page could not be written to %1.

%2</source>
        <translation>No se pudo escribir la copia de la página abierta en %1.

%2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>Reading %1...</source>
        <translation>Leyendo %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Reading %1 was cancelled; nothing was changed.</source>
        <translation>Se canceló la lectura de %1; no se cambió nada.</translation>
    </message>
    <message>
        <source>; a dark scheme of its own</source>
        <translation>; un esquema oscuro propio</translation>
    </message>
    <message>
        <source>var() nested or grown too deep</source>
        <translation>var() demasiado anidado o extenso</translation>
    </message>
    <message>
        <source>rules nested over 32 levels</source>
        <translation>reglas anidadas en más de 32 niveles</translation>
    </message>
    <message>
        <source>:has() over too many elements</source>
        <translation>:has() sobre demasiados elementos</translation>
    </message>
    <message>
        <source>; gave up on %1</source>
        <translation>; abandonado: %1</translation>
    </message>
</context>
<context>
    <name>tintory::ScreenPicker</name>
    <message>
        <source>the desktop&apos;s color picker gave an answer it should not</source>
        <translation>el selector de color del escritorio dio una respuesta inesperada</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker answered with no color</source>
        <translation>el selector de color del escritorio respondió sin color</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker ended the pick</source>
        <translation>el selector de color del escritorio terminó la selección</translation>
    </message>
    <message>
        <source>this desktop offers no color picker</source>
        <translation>este escritorio no ofrece selector de color</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker did not answer</source>
        <translation>el selector de color del escritorio no respondió</translation>
    </message>
    <message>
        <source>the desktop&apos;s color picker refused: %1</source>
        <translation>el selector de color del escritorio se negó: %1</translation>
    </message>
    <message>
        <source>the screen could not be read</source>
        <translation>no se pudo leer la pantalla</translation>
    </message>
    <message>
        <source>Off: this desktop lets no program read colors from the screen.</source>
        <translation>Desactivado: este escritorio no deja a ningún programa leer colores de la pantalla.</translation>
    </message>
</context>
<context>
    <name>tintory::SettingsStore</name>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>%1 is not a settings file.</source>
        <translation>%1 no es un archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>tintory::StatusBar</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>tintory::StyleFrame</name>
    <message>
        <source>Cascading Style Sheet:</source>
        <translation>Hoja de estilo (CSS):</translation>
    </message>
</context>
<context>
    <name>tintory::UserFile</name>
    <message>
        <source>No file name was given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file; it was left as it was.</source>
        <translation>%1 no es un archivo normal; se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>%1 no se puede escribir.</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>The backup %1 could not be made, so %2 was not written.</source>
        <translation>No se pudo hacer la copia de seguridad %1, así que no se escribió %2.</translation>
    </message>
    <message>
        <source>a folder</source>
        <comment>what a file is</comment>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>a device</source>
        <comment>what a file is</comment>
        <translation>un dispositivo</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <comment>what a file is</comment>
        <translation>una tubería con nombre</translation>
    </message>
    <message>
        <source>a socket</source>
        <comment>what a file is</comment>
        <translation>un socket</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <comment>what a file is</comment>
        <translation>algo que no es un archivo normal</translation>
    </message>
    <message>
        <source>%1, not a regular file</source>
        <comment>what a file is</comment>
        <translation>%1, no un archivo normal</translation>
    </message>
    <message>
        <source>%1 is %2; it was left as it was.</source>
        <translation>%1 es %2; se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>%1 leads to %2, which is %3; it was left as it was.</source>
        <translation>%1 lleva a %2, que es %3; se dejó tal como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be examined: %2.</source>
        <translation>No se pudo examinar %1: %2.</translation>
    </message>
    <message>
        <source>%1 leads through too many symbolic links.</source>
        <translation>%1 pasa por demasiados enlaces simbólicos.</translation>
    </message>
    <message>
        <source>The symbolic link %1 could not be read.</source>
        <translation>No se pudo leer el enlace simbólico %1.</translation>
    </message>
    <message>
        <source>The backup %1 is %2, so %3 was not written.</source>
        <translation>La copia de seguridad %1 es %2, así que no se escribió %3.</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <comment>what a file is</comment>
        <translation>un enlace simbólico</translation>
    </message>
    <message>
        <source>The backup %1 could not be made (%2), so %3 was not written.</source>
        <translation>No se pudo hacer la copia de seguridad %1 (%2), así que no se escribió %3.</translation>
    </message>
    <message>
        <source>%1 was removed while it was written; it was not written.</source>
        <translation>%1 se eliminó mientras se escribía; no se escribió.</translation>
    </message>
</context>
</TS>
